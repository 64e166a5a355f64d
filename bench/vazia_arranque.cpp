// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What any Qt window costs: one empty QWidget of the window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget janela;
    janela.setFixedSize(409, 233);
    janela.show();
    return app.exec();
}
