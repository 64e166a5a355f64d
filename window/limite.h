// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// The most UTF-16 units an input box holds. The exact value of any float in plain decimals
// takes at most 152 characters ("-0." and the 149 decimals of the smallest subnormal), of any
// double at most 1077: this leaves room for any number another program prints exactly, with
// blanks around it, while an edit of a box this full still takes only about a millisecond.
constexpr int comprimentoMaximo = 4096;

// Makes the box refuse, whole, an edit that would take its text past comprimentoMaximo (the
// box stays exactly as it was, and beeps) rather than cut it short, which would change the
// number.
void LimitarComprimento(QLineEdit *caixa);
