// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// One line of the summary both bench executables print: a figure of the program next to its
// floor, their ratio (measured, or else the quotient of the two) and, where there is one, the
// goal for that ratio.
struct Linha
{
    std::string nome;
    double programa;
    std::optional<double> piso;
    std::optional<double> razao;
    std::string unidade;
    std::optional<double> meta;
};

void ImprimirCabecalho();
void ImprimirLinha(const Linha &linha);
