// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "callgrind.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

// Works in a fresh temporary directory, waits for the child to end, reads one dump there and
// removes the files on success and failure alike.
std::optional<double> ContarInstrucoes(const std::vector<std::string> &opcoes,
    const std::vector<std::string> &comando, const std::string &parte)
{
    // A writable array, because mkdtemp puts the chosen name over the X's.
    char pasta[] = "/tmp/callgrind.XXXXXX";
    if (mkdtemp(pasta) == nullptr)
        return std::nullopt;
    const std::string saida = std::string(pasta) + "/callgrind.out";
    std::vector<std::string> palavras{
        "valgrind", "--tool=callgrind", "--quiet", "--callgrind-out-file=" + saida};
    palavras.insert(palavras.end(), opcoes.begin(), opcoes.end());
    palavras.insert(palavras.end(), comando.begin(), comando.end());
    std::vector<char *> argv;
    argv.reserve(palavras.size() + 1);
    // These pointers go into the strings of palavras, which must not change or go away until the
    // child is started.
    for (std::string &palavra : palavras)
        argv.push_back(palavra.data());
    argv.push_back(nullptr);
    // Without the start-up pipe, which the child would look for at a descriptor of valgrind's.
    std::vector<char *> ambiente;
    for (char **variavel = environ; *variavel != nullptr; ++variavel)
        if (!std::string_view(*variavel).starts_with("VIGA_FD_PINTURA="))
            ambiente.push_back(*variavel);
    ambiente.push_back(nullptr);

    pid_t filho;
    int estado = 1;
    std::optional<double> instrucoes;
    // The profile is read only after a normal exit with status 0; otherwise instrucoes stays
    // empty.
    if (posix_spawnp(&filho, "valgrind", nullptr, nullptr, argv.data(), ambiente.data()) == 0
        && waitpid(filho, &estado, 0) == filho && WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
        std::ifstream perfil(saida + parte);
        // The count follows the nine characters of "summary: "; if several lines match, the last
        // one stands.
        for (std::string linha; std::getline(perfil, linha);)
            if (linha.starts_with("summary: "))
                instrucoes = std::stod(linha.substr(9));
    }
    // rmdir takes only an empty directory, so both possible dumps go first; one never written is
    // simply not found.
    for (const std::string &arquivo : {saida, saida + ".1"})
        std::remove(arquivo.c_str());
    rmdir(pasta);
    return instrucoes;
}
