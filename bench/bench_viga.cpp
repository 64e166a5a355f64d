// The in-process benchmarks: one edit of the real window against its floor, unpainted and
// painted, Calcular's work without widgets, and a megabyte-long paste. After Google
// Benchmark's own report, a summary gives each figure next to its floor and their ratio.

#include "medidas.h"
#include "tabela.h"

#include <QApplication>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps, for every benchmark, the median of its repetitions (or its only run), in CPU time:
// on a shared machine the wall clock also counts the time other processes held the core.
class Coletor : public benchmark::ConsoleReporter
{
public:
    // Plain text: the output is meant to be read in logs and pasted into notes.
    Coletor() : ConsoleReporter(OO_None) { }

    void ReportRuns(const std::vector<Run> &execucoes) override
    {
        ConsoleReporter::ReportRuns(execucoes);
        for (const Run &r : execucoes) {
            if (r.error_occurred)
                continue;
            Medida &m = medidas[r.run_name.function_name];
            m.unidade = benchmark::GetTimeUnitString(r.time_unit);
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                m.mediana = r.GetAdjustedCPUTime();
            else if (r.run_type == Run::RT_Iteration)
                m.execucoes.push_back(r.GetAdjustedCPUTime());
        }
    }

    struct Medida
    {
        std::vector<double> execucoes;
        std::optional<double> mediana;
        std::string unidade;

        std::optional<double> Valor()
        {
            if (mediana || execucoes.empty())
                return mediana;
            std::sort(execucoes.begin(), execucoes.end());
            return execucoes[execucoes.size() / 2];
        }
    };
    std::map<std::string, Medida> medidas;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);

    using benchmark::kMicrosecond, benchmark::kMillisecond, benchmark::kNanosecond;
    benchmark::RegisterBenchmark("edit/program", EdicaoPrograma)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit/floor", EdicaoPiso)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit painted/program", EdicaoPintadaPrograma)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit painted/floor", EdicaoPintadaPiso)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit/fitting floor", EdicaoPisoAjustado)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("edit painted/fitting floor", EdicaoPintadaPisoAjustado)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("Calcular without widgets", TrabalhoDeCalcular)->Unit(kNanosecond);
    benchmark::RegisterBenchmark("ResolverViga alone", SoResolverViga)->Unit(kNanosecond);
    // A second a paste: fewer repetitions.
    benchmark::RegisterBenchmark("long paste/program", ColagemLongaPrograma)
        ->Unit(kMillisecond)
        ->Repetitions(8);
    benchmark::RegisterBenchmark("long paste/floor", ColagemLongaPiso)
        ->Unit(kMillisecond)
        ->Repetitions(8);

    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    benchmark::Shutdown();

    const auto linha = [&](const std::string &nome, const std::string &programa,
                           const std::string &piso, std::optional<double> meta) {
        auto &p = coletor.medidas[programa];
        const std::optional<double> valor = p.Valor();
        if (!valor)
            return;
        ImprimirLinha({nome, *valor, coletor.medidas[piso].Valor(), p.unidade, meta});
    };
    std::printf("\nMedians of CPU time. The floor: the same window, whose handler writes six "
                "fixed texts.\nPainted: the update request each edit posts is handled at once "
                "(sendPostedEvents),\npainting what the edit changed.\n\n");
    ImprimirCabecalho();
    linha("one edit, unpainted", "edit/program", "edit/floor", 1.15);
    linha("one edit, painted", "edit painted/program", "edit painted/floor", 1.05);
    std::printf("\nThe same edits against a floor that also fits each text to its box, as the "
                "window does (MostrarInteiro):\n");
    linha("one edit, unpainted", "edit/program", "edit/fitting floor", std::nullopt);
    linha("one edit, painted", "edit painted/program", "edit painted/fitting floor", std::nullopt);
    std::printf("\n");
    linha("Calcular's work (floor: ResolverViga alone)", "Calcular without widgets",
        "ResolverViga alone", std::nullopt);
    linha("paste of 1 MiB of digits, painted", "long paste/program", "long paste/floor",
        std::nullopt);
    return 0;
}
