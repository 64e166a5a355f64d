// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a bare window of the program's size holding the program's ten line
// edits (their places, face, alignment and read-only state) and nothing else: no group boxes,
// labels, colours, figure or code of the program's.

#include "caixas.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace {

// As placed in the form, in window coordinates; the last six are the read-only results.
const QRect caixas[] = {{56, 24, 65, 25}, {56, 56, 65, 25}, {184, 24, 73, 25}, {184, 56, 73, 25},
    {56, 120, 65, 25}, {184, 120, 73, 25}, {56, 152, 65, 25}, {184, 152, 73, 25}, {56, 184, 65, 25},
    {184, 184, 73, 25}};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget janela;
    janela.setFixedSize(409, 233);
    const QFont fonte = FonteDasCaixas();
    for (std::size_t i = 0; i < std::size(caixas); ++i) {
        auto *caixa = new QLineEdit(&janela);
        caixa->setGeometry(caixas[i]);
        caixa->setFont(fonte);
        caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caixa->setReadOnly(i >= 4);
    }
    janela.show();
    return app.exec();
}
