// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: whole processes of the program against a bare window with its ten line edits, run
// alternately, timed from exec to the first event after their first paint was flushed (which
// each reports through a pipe) and to their exit; medians of each figure and of the peak
// resident memory of each child, and of their ratios round by round, in groups of rounds, so
// that the spread between groups shows.
//
//     bench_arranque PROGRAM FLOOR [RUNS [GROUPS]]

#include "tabela.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The child's end of the pipe, as VIGA_FD_PINTURA tells it.
constexpr int descritorDoFilho = 3;

struct Execucao
{
    double msPintura;
    double msSaida;
    double kib;
};

[[noreturn]] void Falhar(const char *caminho, const char *motivo)
{
    std::fprintf(stderr, "%s: %s\n", caminho, motivo);
    std::exit(1);
}

Execucao Executar(const char *caminho)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0)
        Falhar(caminho, "no pipe");
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], descritorDoFilho);

    char *argv[] = {const_cast<char *>(caminho), nullptr};
    const auto inicio = std::chrono::steady_clock::now();
    pid_t filho;
    if (posix_spawn(&filho, caminho, &acoes, nullptr, argv, environ) != 0)
        Falhar(caminho, "cannot start");
    posix_spawn_file_actions_destroy(&acoes);
    close(tubo[1]);
    int estado;
    rusage uso;
    if (wait4(filho, &estado, 0, &uso) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        Falhar(caminho, "did not exit cleanly");
    const std::chrono::duration<double, std::milli> saida
        = std::chrono::steady_clock::now() - inicio;

    std::int64_t nsPintura = 0;
    const bool leu = read(tubo[0], &nsPintura, sizeof nsPintura) == sizeof nsPintura;
    close(tubo[0]);
    if (!leu)
        Falhar(caminho, "did not report its first paint");
    const std::chrono::duration<double, std::milli> pintura
        = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nsPintura)) - inicio;
    return {pintura.count(), saida.count(), double(uso.ru_maxrss)};
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

// One figure of every round: the program's, the floor's and their ratio.
struct Serie
{
    std::vector<double> programa, piso, razao;

    void Juntar(double p, double f)
    {
        programa.push_back(p);
        piso.push_back(f);
        razao.push_back(p / f);
    }
    Linha Resumo(const std::string &nome, double escala, const std::string &unidade,
        std::optional<double> meta) const
    {
        return {nome, Mediana(programa) / escala, Mediana(piso) / escala, Mediana(razao), unidade,
            meta};
    }
};

struct Grupo
{
    Serie pintura, saida, memoria;
};

Grupo Medir(const char *programa, const char *piso, int rodadas)
{
    Grupo g;
    for (int i = 0; i < rodadas; ++i) {
        // Alternate which goes first, so neither always runs on the other's heels.
        const bool programaPrimeiro = i % 2 == 0;
        Execucao p{}, f{};
        if (programaPrimeiro)
            p = Executar(programa);
        f = Executar(piso);
        if (!programaPrimeiro)
            p = Executar(programa);
        g.pintura.Juntar(p.msPintura, f.msPintura);
        g.saida.Juntar(p.msSaida, f.msSaida);
        g.memoria.Juntar(p.kib, f.kib);
    }
    return g;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR [RUNS [GROUPS]]\n", argv[0]);
        return 2;
    }
    const int rodadas = std::max(1, argc > 3 ? std::atoi(argv[3]) : 30);
    const int grupos = std::max(1, argc > 4 ? std::atoi(argv[4]) : 2);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VIGA_FD_PINTURA", std::to_string(descritorDoFilho).c_str(), 1);

    // Warm the page cache and the font cache before counting.
    for (int i = 0; i < 2; ++i) {
        Executar(argv[1]);
        Executar(argv[2]);
    }
    std::vector<Grupo> medidos(static_cast<std::size_t>(grupos));
    for (Grupo &grupo : medidos)
        grupo = Medir(argv[1], argv[2], rodadas);

    std::printf("Start-up: %d groups of %d runs each, run alternately, platform %s; medians, the "
                "ratio the median\nof each round's ratio. First paint: exec to the first event "
                "after the first paint was flushed.\nFloor: a bare window with the program's ten "
                "line edits.\n\n",
        grupos, rodadas, std::getenv("QT_QPA_PLATFORM"));
    ImprimirCabecalho();
    const auto emGrupos = [&medidos](Serie Grupo::*serie, const std::string &nome, double escala,
                              const std::string &unidade, std::optional<double> meta) {
        for (std::size_t i = 0; i < medidos.size(); ++i)
            ImprimirLinha(
                (medidos[i].*serie)
                    .Resumo(nome + ", group " + std::to_string(i + 1), escala, unidade, meta));
    };
    emGrupos(&Grupo::pintura, "start-up to first paint", 1, "ms", 1.15);
    emGrupos(&Grupo::saida, "start-up to first paint and exit", 1, "ms", std::nullopt);
    emGrupos(&Grupo::memoria, "peak resident memory", 1024, "MiB", 1.08);
    return 0;
}
