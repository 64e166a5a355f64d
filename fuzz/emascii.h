// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringView>

#include <string>

// Digits, ASCII or the locale's own, as ASCII digits: what the C library reads.
inline std::string EmAscii(QStringView digitos, const QLocale &locale)
{
    const char16_t zero = locale.zeroDigit().front().unicode();
    std::string ascii;
    for (const QChar c : digitos)
        ascii += c >= u'0' && c <= u'9' ? char(c.unicode()) : char('0' + (c.unicode() - zero));
    return ascii;
}
