// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

// The benchmarks that have a floor run it in the same loop, turn about with the program, and
// report their means as the counters "program" and "floor" and their ratio as "ratio".
void EdicaoContraPiso(benchmark::State &estado);
void EdicaoPintadaContraPiso(benchmark::State &estado);
void EdicaoContraPisoAjustado(benchmark::State &estado);
void EdicaoPintadaContraPisoAjustado(benchmark::State &estado);
void EdicaoCheiaContraPiso(benchmark::State &estado);
void ColagemLongaContraPiso(benchmark::State &estado, int mebibytes);

void TrabalhoDeCalcular(benchmark::State &estado);
void SoResolverViga(benchmark::State &estado);
