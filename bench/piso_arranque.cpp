// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: the same window and icon shown with stock Qt and none of the
// program's work, in the user's language as any translated Qt program loads it.

#include "icone.h"
#include "janela_piso.h"
#include "traducoes.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CarregarTraducoes(QLocale());
    // The program's icon is a QIcon of its PNGs, the stock way, so the floor shares it.
    QApplication::setWindowIcon(IconeDoPrograma());
    JanelaPiso janela;
    janela.show();
    return app.exec();
}
