// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of tests/icone_x11.py: an empty window whose icon Qt builds itself, with
// QIcon::addFile, from every PNG under the folder given, smallest first, and which is set
// before the window shows, as the program once set its own.
//
//     icone_referencia ICON_FOLDER

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QWidget>

#include <algorithm>
#include <utility>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: %s ICON_FOLDER", argv[0]);
        return 2;
    }
    QList<std::pair<int, QString>> arquivos;
    for (QDirIterator i(
             QString::fromLocal8Bit(argv[1]), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
         i.hasNext();) {
        const QString arquivo = i.next();
        arquivos.append({QImageReader(arquivo).size().width(), arquivo});
    }
    std::sort(arquivos.begin(), arquivos.end());
    QIcon icone;
    for (const auto &[lado, arquivo] : arquivos)
        icone.addFile(arquivo);
    QApplication::setWindowIcon(icone);
    QWidget janela;
    janela.resize(200, 100);
    janela.show();
    return app.exec();
}
