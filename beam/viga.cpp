// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "viga.h"

#include <cmath>

namespace {

// The smallest magnitude that rounds (ties to even) past the largest float: 2^128 - 2^103.
constexpr double limiteFloat = 0x1.ffffffp127;

// Rounds to the nearest float. Narrowing a double beyond the float range is undefined
// behaviour, so the range is checked before the conversion, never after.
std::optional<float> Armazenar(double valor)
{
    if (!(std::fabs(valor) < limiteFloat))
        return std::nullopt;
    return static_cast<float>(valor);
}

} // namespace

bool VaoNulo(float a, float b)
{
    return double(a) + double(b) == 0.0;
}

std::optional<ResultadoViga> ResolverViga(const EntradaViga &dados)
{
    if (VaoNulo(dados.a, dados.b))
        return std::nullopt;

    const double a = dados.a, b = dados.b, P = dados.P, M = dados.M;

    // Two quotients, each over its own sum, rather than one over a common numerator:
    // the rounding differs, and the results are defined by this order.
    const std::optional<float> A = Armazenar(P * b / (a + b) - M / (a + b));
    const std::optional<float> B = Armazenar(P * a / (a + b) + M / (a + b));
    if (!A || !B)
        return std::nullopt;

    // The moments use the stored single values of the reactions, not their double forms.
    const std::optional<float> Ma = Armazenar(a * double(*A));
    const std::optional<float> Mb = Armazenar(b * double(*B));
    if (!Ma || !Mb)
        return std::nullopt;

    return ResultadoViga{.A = *A, .B = *B, .Ma = *Ma, .Mb = *Mb, .Va = *A, .Vb = -*B};
}
