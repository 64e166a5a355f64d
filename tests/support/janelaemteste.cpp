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
    // The count comes from the box names, so textos needs at least four entries; an empty one
    // sends no keys to its box.
    for (qsizetype i = 0; i < nomesDasEntradas.size(); ++i)
        QTest::keyClicks(Filho<QLineEdit>(janela, nomesDasEntradas[i]), textos[i]);
}

QImage ComoLinhaSimples(const QLineEdit &caixa, const QString &texto, int inicio, int tamanho)
{
    // A sibling of the box, so the copied geometry means the same place; as a local it leaves the
    // parent again on return.
    QLineEdit simples(caixa.parentWidget());
    simples.setFocusPolicy(Qt::NoFocus);
    simples.setGeometry(caixa.geometry());
    simples.setFont(caixa.font());
    simples.setPalette(caixa.palette());
    simples.setAlignment(caixa.alignment());
    simples.setReadOnly(true);
    simples.setText(texto);
    simples.show();
    // Comes after setText, which would clear a selection; the default tamanho of 0 selects
    // nothing.
    if (tamanho > 0)
        simples.setSelection(inicio, tamanho);
    return simples.grab().toImage();
}
