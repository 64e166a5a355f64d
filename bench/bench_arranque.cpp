// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: whole processes, from exec to the first paint of the window and exit, of the
// program against a bare window with its ten line edits, run alternately; medians of the
// wall time and of the peak resident memory of each child, and of their ratios round by round.
//
//     bench_arranque PROGRAM FLOOR [RUNS]

#include "tabela.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Execucao
{
    double ms;
    double kib;
};

Execucao Executar(const char *caminho)
{
    char *argv[] = {const_cast<char *>(caminho), nullptr};
    const auto inicio = std::chrono::steady_clock::now();
    pid_t filho;
    if (posix_spawn(&filho, caminho, nullptr, nullptr, argv, environ) != 0) {
        std::perror(caminho);
        std::exit(1);
    }
    int estado;
    rusage uso;
    if (wait4(filho, &estado, 0, &uso) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly\n", caminho);
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> duracao
        = std::chrono::steady_clock::now() - inicio;
    return {duracao.count(), double(uso.ru_maxrss)};
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR [RUNS]\n", argv[0]);
        return 2;
    }
    const int rodadas = argc > 3 ? std::atoi(argv[3]) : 30;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // Warm the page cache and the font cache before counting.
    for (int i = 0; i < 2; ++i) {
        Executar(argv[1]);
        Executar(argv[2]);
    }

    std::vector<double> msPrograma, msPiso, kibPrograma, kibPiso, razoesMs, razoesKib;
    for (int i = 0; i < rodadas; ++i) {
        // Alternate which goes first, so neither always runs on the other's heels.
        const bool programaPrimeiro = i % 2 == 0;
        Execucao p{}, f{};
        if (programaPrimeiro)
            p = Executar(argv[1]);
        f = Executar(argv[2]);
        if (!programaPrimeiro)
            p = Executar(argv[1]);
        msPrograma.push_back(p.ms);
        kibPrograma.push_back(p.kib);
        msPiso.push_back(f.ms);
        kibPiso.push_back(f.kib);
        razoesMs.push_back(p.ms / f.ms);
        razoesKib.push_back(p.kib / f.kib);
    }

    std::printf("Start-up: medians of %d runs each, run alternately, platform %s; the ratio is "
                "the median\nof each round's ratio. Floor: a bare window with the program's ten "
                "line edits.\n\n",
        rodadas, std::getenv("QT_QPA_PLATFORM"));
    ImprimirCabecalho();
    ImprimirLinha({"start-up, exec to first paint and exit", Mediana(msPrograma), Mediana(msPiso),
        Mediana(razoesMs), "ms", 1.10});
    ImprimirLinha({"peak resident memory", Mediana(kibPrograma) / 1024, Mediana(kibPiso) / 1024,
        Mediana(razoesKib), "MiB", 1.10});
    return 0;
}
