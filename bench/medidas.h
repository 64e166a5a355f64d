// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "janela_medida.h"

#include <benchmark/benchmark.h>

// The benchmarks that have a floor run it in the same loop, turn about with the program, and
// report their means as the counters "program" and "floor" and their ratio as "ratio".
void EdicaoContraPiso(benchmark::State &estado);
void EdicaoPintadaContraPiso(benchmark::State &estado);
void EdicaoCortadaContraPiso(benchmark::State &estado);
void EdicaoCortadaPintadaContraPiso(benchmark::State &estado);
void EdicaoCheiaContraPiso(benchmark::State &estado);

// Some edits of the program's window or of its floor, painted or not, which callgrind can count
// apart from the rest of the run; whether the outputs came out right.
bool EditarParaContar(JanelaMedida::Papel papel, bool pintar, int edicoes);

// Whether the floor draws the same pixels as the program's window after the same edit.
bool PisoMostraAJanela();

void ColagemLonga(benchmark::State &estado, int mebibytes);
void TrabalhoDeCalcular(benchmark::State &estado);
void SoResolverViga(benchmark::State &estado);
