// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of tests/icone_x11.py: an empty window whose icon Qt builds itself, with
// QIcon::addFile, from the PNG files given, in that order, set before the window shows.
//
//     icone_referencia PNG...

#include <QApplication>
#include <QIcon>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qCritical("usage: %s PNG...", argv[0]);
        return 2;
    }
    QIcon icone;
    for (int i = 1; i < argc; ++i)
        icone.addFile(QString::fromLocal8Bit(argv[i]));
    QApplication::setWindowIcon(icone);
    QWidget janela;
    janela.resize(200, 100);
    janela.show();
    return app.exec();
}
