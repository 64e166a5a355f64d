// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixas.h"

#include <QLineEdit>

QFont FonteDasCaixas()
{
    QFont fonte;
    fonte.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    fonte.setPointSizeF(9.75);
    fonte.setWeight(QFont::Normal);
    return fonte;
}

void PintarTexto(QLineEdit *caixa, const QColor &cor)
{
    // Setting a palette repolishes the widget: only on a change.
    if (caixa->palette().color(QPalette::Text) == cor)
        return;
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Text, cor);
    caixa->setPalette(paleta);
}

void Explicar(QWidget *caixa, const QString &porque)
{
    caixa->setToolTip(porque);
    caixa->setAccessibleDescription(porque);
}
