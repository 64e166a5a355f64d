// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabela.h"

#include <cstdio>

namespace {

// Four significant digits and the unit: 1234.56 with "ns" gives "1235 ns", 12345.6 gives
// "1.235e+04 ns".
std::string Valor(double valor, const std::string &unidade)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.4g %s", valor, unidade.c_str());
    return texto;
}

} // namespace

void ImprimirCabecalho()
{
    std::printf("%-52s %14s %14s %7s  %s\n", "figure", "program", "floor", "ratio", "goal");
}

void ImprimirLinha(const Linha &linha)
{
    std::string razao = "-", meta;
    // Without a floor the ratio stays "-" and the goal column blank, even if a goal is set.
    if (linha.piso) {
        const double r = linha.razao.value_or(linha.programa / *linha.piso);
        char texto[32];
        std::snprintf(texto, sizeof texto, "%.3f", r);
        razao = texto;
        if (linha.meta) {
            // Compares the unrounded ratio: 1.0004 against a goal of 1 prints "1.000" yet "NOT
            // MET".
            std::snprintf(texto, sizeof texto, "<= %.2f %s", *linha.meta,
                r <= *linha.meta ? "met" : "NOT MET");
            meta = texto;
        }
    }
    // Column widths must match ImprimirCabecalho's. The temporary strings live until printf
    // returns.
    std::printf("%-52s %14s %14s %7s  %s\n", linha.nome.c_str(),
        Valor(linha.programa, linha.unidade).c_str(),
        linha.piso ? Valor(*linha.piso, linha.unidade).c_str() : "-", razao.c_str(), meta.c_str());
    std::fflush(stdout);
}
