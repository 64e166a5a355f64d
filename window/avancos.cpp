// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "avancos.h"

#include "numeros.h"

#include <algorithm>
#include <limits>

TabelaDeAvancos::TabelaDeAvancos(const QFontMetricsF &medidas, const QLocale &locale)
    : medidas(medidas), sinais(), avancosDosSinais()
{
    zero = ZeroDosResultados(locale);
    for (std::size_t i = 0; i < digitos.size(); ++i)
        digitos[i] = AvancoDaFonte(QChar(char16_t(zero + i)));

    for (const QChar c : locale.negativeSign() + locale.decimalPoint()) {
        const auto fim = sinais.begin() + quantosSinais;
        if (quantosSinais == sinais.size() || std::find(sinais.begin(), fim, c.unicode()) != fim)
            continue;
        sinais[quantosSinais] = c.unicode();
        avancosDosSinais[quantosSinais++] = AvancoDaFonte(c);
    }
}

qreal TabelaDeAvancos::AvancoDaFonte(QChar c) const
{
    // A direction mark (the minus sign of Arabic locales starts with one) is drawn as nothing.
    if (medidas.inFont(c) || c.category() == QChar::Other_Format)
        return medidas.horizontalAdvance(c);
    return std::numeric_limits<qreal>::infinity();
}
