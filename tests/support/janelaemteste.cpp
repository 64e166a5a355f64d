// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janelaemteste.h"

#include <QLineEdit>
#include <QTest>

std::unique_ptr<frmPrincipal> AbrirJanelaEmC()
{
    auto janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale::c());
    janela->show();
    return janela;
}

void Preencher(const QWidget &janela, const QStringList &textos)
{
    for (qsizetype i = 0; i < nomesDasEntradas.size(); ++i)
        QTest::keyClicks(Filho<QLineEdit>(janela, nomesDasEntradas[i]), textos[i]);
}
