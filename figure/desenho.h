// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QPainter;

// The figure's size in its own pixels; it is drawn from (0, 0).
inline constexpr QSize tamanhoDaFigura(118, 217);

// Draws the fixed beam figure in black, in the painter's logical pixels, over a background
// the caller has painted white.
void DesenharViga(QPainter &pintor);
