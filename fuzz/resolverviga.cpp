// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ResolverViga over arbitrary bit patterns of a, b, P and M, infinities and NaNs included.
// A result must be finite and satisfy the two jump conditions up to single-precision rounding;
// a failure with finite data must be a zero span or a result beyond the float range.
//
// The bounds, with u = 2^-24 the unit roundoff of a float:
// - A and B are each one rounding to float (at most u relative, or 2^-150 when subnormal) of a
//   double expression. In that expression M / (a + b) is the same double in both, so its error
//   cancels in A + B; the rest is a few double roundings of P b / s and P a / s, and since
//   |a|, |b| <= (2^24 + 1) |s| whenever the sum s is not zero, they add at most 2^-28 |P|:
//     |A + B - P| <= u (|A| + |B|) + 2^-26 |P| + 2^-149.
//   Va - Vb is A + B exactly (Va = A, Vb = -B), so the same bound holds for it.
// - Ma and Mb are one rounding each of a A and b B, and A, B carry their own rounding, which
//   the lengths scale: a (A + eA) with |a eA| <= u |a A| or |a| 2^-150. The double errors of A
//   and B, scaled by a and b, stay below 2^-27 |M| by the same span argument:
//     |Mb - Ma - M| <= 2u (|Ma| + |Mb|) + 2^-24 |M| + 2^-149 (|a| + |b| + 2).
// Each float term carries a factor 1 + 2^-20 for the roundings in the check itself.

#include "viga.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long double u = 0x1p-24L;
constexpr long double folga = 1 + 0x1p-20L;

[[noreturn]] void Falhar(const char *regra, const EntradaViga &d)
{
    std::fprintf(stderr, "%s: a=%a b=%a P=%a M=%a\n", regra, d.a, d.b, d.P, d.M);
    std::abort();
}

void VerificarResultado(const EntradaViga &d, const ResultadoViga &r)
{
    for (const float x : {r.A, r.B, r.Ma, r.Mb, r.Va, r.Vb})
        if (!std::isfinite(x))
            Falhar("a result is not finite", d);
    if (std::bit_cast<std::uint32_t>(r.Va) != std::bit_cast<std::uint32_t>(r.A)
        || std::bit_cast<std::uint32_t>(r.Vb) != std::bit_cast<std::uint32_t>(-r.B))
        Falhar("Va is not A or Vb is not -B", d);

    using L = long double;
    const L A = r.A, B = r.B, Ma = r.Ma, Mb = r.Mb, Va = r.Va, Vb = r.Vb;
    const L P = d.P, M = d.M, a = d.a, b = d.b;

    const L limiteP
        = u * (std::fabs(A) + std::fabs(B)) * folga + 0x1p-26L * std::fabs(P) + 0x1p-149L;
    if (!(std::fabs(A + B - P) <= limiteP))
        Falhar("A + B differs from P", d);
    if (!(std::fabs(Va - Vb - P) <= limiteP))
        Falhar("Va - Vb differs from P", d);

    const L limiteM = 2 * u * (std::fabs(Ma) + std::fabs(Mb)) * folga + 0x1p-24L * std::fabs(M)
        + 0x1p-149L * (std::fabs(a) + std::fabs(b) + 2);
    if (!(std::fabs(Mb - Ma - M) <= limiteM))
        Falhar("Mb - Ma differs from M", d);
}

// With finite data and a non-zero span, a failure means a result beyond the float range.
void VerificarFalha(const EntradaViga &d)
{
    using L = long double;
    const L a = d.a, b = d.b, P = d.P, M = d.M;
    if (a + b == 0)
        return;
    const L A = P * b / (a + b) - M / (a + b);
    const L B = P * a / (a + b) + M / (a + b);
    const L maior = std::fmax(
        std::fmax(std::fabs(A), std::fabs(B)), std::fmax(std::fabs(a * A), std::fabs(b * B)));
    if (maior < L(FLT_MAX) * (1 - 0x1p-20L))
        Falhar("no result, yet the span is not zero and every result fits", d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    // The first 16 bytes, zero-filled, are a, b, P and M.
    std::uint8_t bits[4 * sizeof(float)] = {};
    std::memcpy(bits, dados, std::min(tamanho, sizeof bits));
    EntradaViga d;
    std::memcpy(&d.a, bits, sizeof(float));
    std::memcpy(&d.b, bits + 4, sizeof(float));
    std::memcpy(&d.P, bits + 8, sizeof(float));
    std::memcpy(&d.M, bits + 12, sizeof(float));

    const std::optional<ResultadoViga> r = ResolverViga(d);
    const bool finitos
        = std::isfinite(d.a) && std::isfinite(d.b) && std::isfinite(d.P) && std::isfinite(d.M);
    if (r)
        VerificarResultado(d, *r);
    else if (finitos)
        VerificarFalha(d);
    return 0;
}
