// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icone.h"
#include "ladosdoicone.h"

#include <QImage>
#include <QtTest>

// The window's icon must carry each of its sizes as its own drawing: a missing resource
// would leave the window with no icon, and a missing size would be scaled from another.
class tst_icone : public QObject
{
    Q_OBJECT

private slots:
    void cadaTamanho_data();
    void cadaTamanho();
};

void tst_icone::cadaTamanho_data()
{
    QTest::addColumn<int>("lado");
    for (const int lado : ladosDoIcone)
        QTest::addRow("%dx%d", lado, lado) << lado;
}

void tst_icone::cadaTamanho()
{
    QFETCH(int, lado);
    const QSize tamanho(lado, lado);
    const QIcon icone = IconeDoPrograma();
    QVERIFY(icone.availableSizes().contains(tamanho));

    const QImage imagem = icone.pixmap(tamanho).toImage();
    QCOMPARE(imagem.size(), tamanho);
    // The rounded corners are (nearly) transparent and the middle is drawn: the icon, not a
    // blank or a filled square.
    QVERIFY(qAlpha(imagem.pixel(0, 0)) < 128);
    QCOMPARE(qAlpha(imagem.pixel(lado / 2, lado / 2)), 255);
}

QTEST_MAIN(tst_icone)
#include "tst_icone.moc"
