#pragma once

#include <benchmark/benchmark.h>

// Each benchmark here has a twin that measures the toolkit's floor for the same task; the
// summary pairs them by name.
void EdicaoPrograma(benchmark::State &estado);
void EdicaoPiso(benchmark::State &estado);
void EdicaoPintadaPrograma(benchmark::State &estado);
void EdicaoPintadaPiso(benchmark::State &estado);
void EdicaoPisoAjustado(benchmark::State &estado);
void EdicaoPintadaPisoAjustado(benchmark::State &estado);
void ColagemLongaPrograma(benchmark::State &estado);
void ColagemLongaPiso(benchmark::State &estado);
void TrabalhoDeCalcular(benchmark::State &estado);
void SoResolverViga(benchmark::State &estado);
