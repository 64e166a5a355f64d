// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the window, filled with an example, for the README.
// Usage: captura OUT.png  (run under X; QT_SCALE_FACTOR=2 gives a high-density picture)

#include "janelaemteste.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: %s OUT.png", argv[0]);
        return 2;
    }
    frmPrincipal janela;
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela))
        return 1;
    Preencher(janela, {"2", "3", "10", "5"});
    return janela.grab().save(argv[1]) ? 0 : 1;
}
