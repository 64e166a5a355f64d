// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Reads the text of an input box as a float in the given locale's format: blanks around it,
// an optional sign, digits with at most one decimal separator, an optional exponent ("1e5").
// Digits are those of any script (Unicode's Nd); the ASCII "-", "+", "e", "E", the minus sign
// U+2212 and, where the locale does not group digits with them, "." and the Arabic decimal
// separator U+066B count alongside the locale's own symbols. Full-width forms ("２．５", "－５")
// read as the characters they are wide forms of; no other compatibility form (superscripts,
// fractions, circled digits) is read.
// Group separators, infinities, NaNs and magnitudes beyond the float range are rejected; a
// magnitude too small for a float reads as the nearest float (zero or a subnormal).
std::optional<float> LerNumero(const QString &texto, const QLocale &locale);

// Whether LerNumero refuses the text only because its magnitude is beyond the float range: a
// number, just too large for single precision.
bool GrandeDemais(const QString &texto, const QLocale &locale);

// Writes a finite float by the pattern "###0.00" in the given locale: every integer digit
// and no group separator, exactly two decimals, a minus sign only when the text is not zero.
// The decimals round the exact binary value; an exact tie (0.125) rounds away from zero,
// as rounding by hand does.
QString FormatarSaida(float valor, const QLocale &locale);
