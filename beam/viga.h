// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// A simply supported beam of span a + b, support A at its left end and B at its right end,
// loaded at one point, a from A and b from B, by a force P (downward) and a moment M (clockwise).

struct EntradaViga
{
    float a;
    float b;
    float P;
    float M;
};

// Reactions positive upward; moments positive when they sag the beam; Va and Vb are the shear
// just left and just right of the loaded point.
struct ResultadoViga
{
    float A;
    float B;
    float Ma;
    float Mb;
    float Va;
    float Vb;
};

// True when the span a + b is zero, so that no result exists.
bool VaoNulo(float a, float b);

// Empty when the span is zero or a result would not fit in a float.
std::optional<ResultadoViga> ResolverViga(const EntradaViga &dados);
