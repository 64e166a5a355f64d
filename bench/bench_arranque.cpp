// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: whole processes of the program, of its floor (the same window with stock Qt) and of
// one empty window, run in turn, timed from exec to the first event after their first paint was
// flushed (which each reports through a pipe) and to their exit; medians of each figure and of
// the peak resident memory of each child, and of the program's ratios to the others round by
// round, in groups of rounds, so that the spread between groups shows.
//
//     bench_arranque PROGRAM FLOOR EMPTY [RUNS [GROUPS]]

#include "callgrind.h"
#include "tabela.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
    std::ranges::sort(valores);
    const std::size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

// One figure of every round: the program's, the floor's, the empty window's and the program's
// ratios to the two.
struct Serie
{
    std::vector<double> programa, piso, vazia, razao, razaoVazia;

    void Juntar(double p, double f, double v)
    {
        programa.push_back(p);
        piso.push_back(f);
        vazia.push_back(v);
        razao.push_back(p / f);
        razaoVazia.push_back(p / v);
    }
    Linha Resumo(const std::string &nome, double escala, const std::string &unidade,
        std::optional<double> meta) const
    {
        return {nome, Mediana(programa) / escala, Mediana(piso) / escala, Mediana(razao), unidade,
            meta};
    }
    Linha ResumoVazia(const std::string &nome, double escala, const std::string &unidade) const
    {
        return {nome, Mediana(programa) / escala, Mediana(vazia) / escala, Mediana(razaoVazia),
            unidade, std::nullopt};
    }
};

struct Grupo
{
    Serie pintura, saida, memoria;
};

// One group of rounds; every round also joins todos.
Grupo Medir(const std::array<const char *, 3> &caminhos, int rodadas, Grupo &todos)
{
    Grupo g;
    for (int i = 0; i < rodadas; ++i) {
        // Each takes its turn first, so none always runs on another's heels.
        std::array<Execucao, 3> e{};
        for (std::size_t k = 0; k < e.size(); ++k) {
            const std::size_t quem = (k + std::size_t(i)) % e.size();
            e[quem] = Executar(caminhos[quem]);
        }
        for (Grupo *grupo : {&g, &todos}) {
            grupo->pintura.Juntar(e[0].msPintura, e[1].msPintura, e[2].msPintura);
            grupo->saida.Juntar(e[0].msSaida, e[1].msSaida, e[2].msSaida);
            grupo->memoria.Juntar(e[0].kib, e[1].kib, e[2].kib);
        }
    }
    return g;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR EMPTY [RUNS [GROUPS]]\n", argv[0]);
        return 2;
    }
    const std::array<const char *, 3> caminhos{argv[1], argv[2], argv[3]};
    const int rodadas = std::max(1, argc > 4 ? std::atoi(argv[4]) : 30);
    const int grupos = std::max(1, argc > 5 ? std::atoi(argv[5]) : 2);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VIGA_FD_PINTURA", std::to_string(descritorDoFilho).c_str(), 1);

    // The processors of a virtual machine can differ in speed for good (here by up to a third,
    // the same each time), and a child ran on whichever one the scheduler picked: a ratio of
    // 0.82 or 1.2 for a whole group. Every child runs on the processor this one started on.
    cpu_set_t processador;
    CPU_ZERO(&processador);
    CPU_SET(sched_getcpu(), &processador);
    if (sched_setaffinity(0, sizeof processador, &processador) != 0)
        std::perror("bench_arranque: the children run on any processor");

    // Warm the page cache and the font cache before counting.
    for (int i = 0; i < 2; ++i)
        for (const char *caminho : caminhos)
            Executar(caminho);
    std::vector<Grupo> medidos(static_cast<std::size_t>(grupos));
    Grupo todos;
    for (Grupo &grupo : medidos)
        grupo = Medir(caminhos, rodadas, todos);

    std::printf("Start-up on platform %s: %d groups of %d rounds, each round running the program, "
                "the floor\nand an empty window in turn, all on one processor; medians, the "
                "ratio the median of each round's\nratio. First paint: exec to the first event "
                "after the first paint was flushed. Floor: the same\nform, palette, fonts, "
                "figure and icon with stock Qt widgets and none of the program's work.\n\n",
        std::getenv("QT_QPA_PLATFORM"), grupos, rodadas);
    ImprimirCabecalho();
    const auto emGrupos = [&medidos](Serie Grupo::*serie, const std::string &nome, double escala,
                              const std::string &unidade, std::optional<double> meta) {
        for (std::size_t i = 0; i < medidos.size(); ++i) {
            const Serie &medida = medidos[i].*serie;
            ImprimirLinha(
                medida.Resumo(nome + ", group " + std::to_string(i + 1), escala, unidade, meta));
        }
    };
    emGrupos(&Grupo::pintura, "start-up to first paint", 1, "ms", 1.05);
    emGrupos(&Grupo::saida, "start-up to first paint and exit", 1, "ms", std::nullopt);
    emGrupos(&Grupo::memoria, "peak resident memory", 1024, "MiB", 1.03);

    std::printf("\nThe same, all groups together, against one empty QWidget (information):\n");
    ImprimirLinha(todos.pintura.ResumoVazia("start-up to first paint", 1, "ms"));
    ImprimirLinha(todos.saida.ResumoVazia("start-up to first paint and exit", 1, "ms"));
    ImprimirLinha(todos.memoria.ResumoVazia("peak resident memory", 1024, "MiB"));

    // Counts that the machine's load does not change, to read the times by.
    std::array<std::optional<double>, 3> instrucoes;
    for (std::size_t i = 0; i < caminhos.size(); ++i)
        // callgrind cuts the profile where the run reports its first paint.
        instrucoes[i] = ContarInstrucoes({"--dump-before=*EscreverInstante*"}, {caminhos[i]}, ".1");
    if (instrucoes[0] && instrucoes[1] && instrucoes[2]) {
        std::printf("\nInstructions to the first paint, one run each under callgrind "
                    "(information):\n");
        ImprimirLinha({"start-up to first paint, against the floor", *instrucoes[0] / 1e6,
            *instrucoes[1] / 1e6, std::nullopt, "M", std::nullopt});
        ImprimirLinha({"start-up to first paint, against one empty QWidget", *instrucoes[0] / 1e6,
            *instrucoes[2] / 1e6, std::nullopt, "M", std::nullopt});
    } else {
        std::printf("\nNo instruction counts: valgrind did not run.\n");
    }
    return 0;
}
