// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process benchmarks: one edit of the real window against its floor, unpainted and
// painted, also with every result cut, Calcular's work without widgets, and pastes of 1 and
// 10 MiB. After Google Benchmark's own report, a summary gives each figure next to its floor,
// their ratio and, where there is one, whether the goal for it is met.

#include "callgrind.h"
#include "medidas.h"
#include "numeros.h"
#include "tabela.h"
#include "traducoes.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A run that failed or was skipped measured nothing. Google Benchmark 1.8 replaced the flag
// error_occurred (1.7, Debian 12) with the reason skipped (1.9, Debian 13).
template<typename Execucao> bool NadaMedido(const Execucao &r)
{
    if constexpr (requires { r.error_occurred; })
        return r.error_occurred;
    else
        return r.skipped != decltype(r.skipped){};
}

// Keeps, for every benchmark, the medians over its repetitions (or its only run) of its CPU
// time and of its counters.
class Coletor : public benchmark::ConsoleReporter
{
public:
    // Plain text: the output is meant to be read in logs and pasted into notes.
    Coletor() : ConsoleReporter(OO_None) { }

    void ReportRuns(const std::vector<Run> &execucoes) override
    {
        ConsoleReporter::ReportRuns(execucoes);
        for (const Run &r : execucoes) {
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            Medida &m = medidas[r.run_name.function_name];
            if (NadaMedido(r) || !(mediana || (r.run_type == Run::RT_Iteration && !m.mediana)))
                continue;
            m.mediana = mediana;
            m.tempo = r.GetAdjustedCPUTime();
            m.unidade = benchmark::GetTimeUnitString(r.time_unit);
            for (const auto &[nome, contador] : r.counters)
                m.contadores[nome] = contador.value;
        }
    }

    struct Medida
    {
        bool mediana = false;
        std::optional<double> tempo;
        std::string unidade;
        std::map<std::string, double> contadores;
    };
    std::map<std::string, Medida> medidas;
};

// The edits that callgrind counts: bench_viga --count program|floor painted|unpainted EDITS
// runs those alone, and the benchmark runs itself so under callgrind after its own report.
constexpr int edicoesContadas = 200;

int Contar(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CarregarTraducoes(QLocale());
    const auto papel = std::string_view(argv[2]) == "program" ? JanelaMedida::Papel::Programa
                                                              : JanelaMedida::Papel::Piso;
    return EditarParaContar(papel, std::string_view(argv[3]) == "painted", std::atoi(argv[4])) ? 0
                                                                                               : 1;
}

std::optional<double> InstrucoesPorEdicao(const char *papel, const char *pintura)
{
    const std::string estePrograma = std::filesystem::read_symlink("/proc/self/exe");
    const std::optional<double> total = ContarInstrucoes({"--toggle-collect=*EditarContando*"},
        {estePrograma, "--count", papel, pintura, std::to_string(edicoesContadas)});
    if (!total)
        return std::nullopt;
    return *total / edicoesContadas;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && std::string_view(argv[1]) == "--count")
        return Contar(argc, argv);
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    // As the program's main does: in a right-to-left language, Qt's translation lays both
    // windows out from the right.
    CarregarTraducoes(QLocale());
    // A floor that drew less than the window would credit the program with Qt's work.
    if (!PisoMostraAJanela()) {
        std::fprintf(stderr, "bench_viga: the floor does not draw the window's pixels\n");
        return 1;
    }

    using benchmark::kMicrosecond, benchmark::kMillisecond, benchmark::kNanosecond;
    benchmark::RegisterBenchmark("edit", EdicaoContraPiso)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit painted", EdicaoPintadaContraPiso)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit, results cut", EdicaoCortadaContraPiso)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit painted, results cut", EdicaoCortadaPintadaContraPiso)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit of a full box painted", EdicaoCheiaContraPiso)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("Calcular without widgets", TrabalhoDeCalcular)->Unit(kNanosecond);
    benchmark::RegisterBenchmark("ResolverViga alone", SoResolverViga)->Unit(kNanosecond);
    // Up to seconds a turn: fewer repetitions.
    benchmark::RegisterBenchmark("paste of 1 MiB", ColagemLonga, 1)
        ->Unit(kMillisecond)
        ->Repetitions(8);
    benchmark::RegisterBenchmark("paste of 10 MiB", ColagemLonga, 10)
        ->Unit(kMillisecond)
        ->Repetitions(4);

    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    benchmark::Shutdown();

    const auto mediu = [&](const std::string &medida) {
        const auto m = coletor.medidas.find(medida);
        return m != coletor.medidas.end() && m->second.contadores.count("ratio") != 0;
    };
    const auto comPiso = [&](const std::string &nome, const std::string &medida,
                             const std::string &unidade, std::optional<double> meta) {
        if (!mediu(medida))
            return;
        const auto &c = coletor.medidas.at(medida).contadores;
        ImprimirLinha({nome, c.at("program"), c.at("floor"), c.at("ratio"), unidade, meta});
    };
    const QLocale formato;
    std::printf("\nPlatform %s, locale %s: laid out %s, numbers written as %s.\n",
        qPrintable(QGuiApplication::platformName()), qPrintable(formato.name()),
        QGuiApplication::isRightToLeft() ? "right to left" : "left to right",
        qPrintable(FormatarSaida(-12.5F, formato)));
    std::printf("Medians of CPU time, program and floor taking turns in one loop; "
                "the ratio is\nthe median of each repetition's ratio. The floor: the same form, "
                "palette, fonts and figure\nwith stock Qt widgets, whose handler writes the six "
                "texts with setText, fixed in advance.\nPainted: the update request each edit "
                "posts is handled at once (sendPostedEvents),\npainting what the edit changed. The "
                "unpainted edit is information.\n\n");
    ImprimirCabecalho();
    comPiso("one edit, unpainted", "edit", "us", std::nullopt);
    comPiso("one edit, painted", "edit painted", "us", 1.05);
    comPiso("one edit, every result cut, unpainted", "edit, results cut", "us", std::nullopt);
    comPiso("one edit, every result cut, painted", "edit painted, results cut", "us", std::nullopt);
    comPiso("one edit of a full txtM (4096 characters), painted", "edit of a full box painted",
        "us", std::nullopt);

    // Counts that the machine's load does not change, to read the times by.
    if (mediu("edit") || mediu("edit painted")) {
        std::printf(
            "\nInstructions per edit, %d edits under callgrind (information):\n", edicoesContadas);
        for (const char *pintura : {"unpainted", "painted"}) {
            if (!mediu(std::string_view(pintura) == "painted" ? "edit painted" : "edit"))
                continue;
            const std::optional<double> programa = InstrucoesPorEdicao("program", pintura),
                                        piso = InstrucoesPorEdicao("floor", pintura);
            if (programa && piso)
                ImprimirLinha({std::string("one edit, ") + pintura, *programa / 1e3, *piso / 1e3,
                    std::nullopt, "k", std::nullopt});
            else
                std::printf("one edit, %s: valgrind did not run\n", pintura);
        }
    }
    std::printf("\n");
    auto &calcular = coletor.medidas["Calcular without widgets"];
    auto &resolver = coletor.medidas["ResolverViga alone"];
    if (calcular.tempo && resolver.tempo)
        ImprimirLinha({"Calcular's work (floor: ResolverViga alone)", *calcular.tempo,
            resolver.tempo, std::nullopt, calcular.unidade, std::nullopt});
    for (const char *colagem : {"paste of 1 MiB", "paste of 10 MiB"}) {
        const auto &medida = coletor.medidas[colagem];
        if (medida.tempo)
            ImprimirLinha({std::string(colagem) + " of digits, refused, painted", *medida.tempo,
                std::nullopt, std::nullopt, medida.unidade, std::nullopt});
    }
    return 0;
}
