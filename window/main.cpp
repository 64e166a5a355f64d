// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmprincipal.h"
#include "icone.h"
#include "traducoes.h"
#include "travamentonasaidawayland.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CarregarTraducoes(QLocale());
    // The desktop entry's name, by which a Wayland compositor finds the icon and menu entry.
    QApplication::setDesktopFileName(QStringLiteral("io.github.vigabiapoiada.VigaBiapoiada"));
    QApplication::setWindowIcon(IconeDoPrograma());
    frmPrincipal janela;
    janela.show();
    return SairSemTravarNoWayland(app.exec());
}
