// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: the same window and icon shown with stock Qt and none of the
// program's work.

#include "icone.h"
#include "janela_piso.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program's icon is a QIcon of its PNGs, the stock way, so the floor shares it.
    QApplication::setWindowIcon(IconeDoPrograma());
    JanelaPiso janela;
    janela.show();
    return app.exec();
}
