// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QFontMetricsF>
#include <QLocale>

#include <array>
#include <cstddef>

// The advances, in one font, of the characters a result holds in one locale: its ten digits and
// the units of its minus sign and decimal separator. Asking the font for a character's advance
// costs about 400 instructions and every keystroke writes six results; any other character
// is still asked, so the table answers as the font does. A character the face lacks has no
// advance that bounds the text: Qt may draw it and its neighbours in another face, wider.
class TabelaDeAvancos
{
public:
    TabelaDeAvancos(const QFontMetricsF &medidas, const QLocale &locale);

    qreal Avanco(QChar c) const
    {
        const auto digito = char16_t(c.unicode() - zero);
        if (digito < digitos.size())
            return digitos[digito];
        for (std::size_t i = 0; i < quantosSinais; ++i)
            if (sinais[i] == c.unicode())
                return avancosDosSinais[i];
        return AvancoDaFonte(c);
    }

private:
    // Infinite for a character that has no bounding advance in this face.
    qreal AvancoDaFonte(QChar c) const;

    QFontMetricsF medidas;
    char16_t zero;
    std::array<qreal, 10> digitos;
    // Minus signs and separators hold one or two units; a locale with more is asked the rest.
    std::array<char16_t, 4> sinais;
    std::array<qreal, 4> avancosDosSinais;
    std::size_t quantosSinais = 0;
};
