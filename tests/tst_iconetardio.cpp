// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconetardio.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

// Under X11 the icon is set only once the window's first paint is over (Qt reads every size of
// it when it is set), and also when the window is never painted; elsewhere at once. Run both
// offscreen and under xvfb-run with the xcb platform.
class tst_iconetardio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void deUmaVezForaDoX11();
    void aposAPrimeiraPinturaNoX11();
    void mesmoSemPinturaNoX11();

private:
    static bool EmX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    QIcon icone;
};

// Watches a window's first paint and notes whether the application had an icon by then.
class VigiaDePintura : public QObject
{
public:
    bool pintou = false;
    bool tinhaIcone = false;

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !pintou) {
            pintou = true;
            tinhaIcone = !QApplication::windowIcon().isNull();
        }
        return false;
    }
};

void tst_iconetardio::init()
{
    QApplication::setWindowIcon(QIcon());
    QPixmap desenho(16, 16);
    desenho.fill(Qt::darkGreen);
    icone = QIcon(desenho);
}

void tst_iconetardio::deUmaVezForaDoX11()
{
    if (EmX11())
        QSKIP("X11 waits for the first paint");
    QWidget janela;
    DarIconeAposPrimeiraPintura(&janela, icone);
    QCOMPARE(QApplication::windowIcon().cacheKey(), icone.cacheKey());
}

void tst_iconetardio::aposAPrimeiraPinturaNoX11()
{
    if (!EmX11())
        QSKIP("only X11 waits for the first paint");
    QWidget janela;
    janela.resize(200, 100);
    DarIconeAposPrimeiraPintura(&janela, icone);
    VigiaDePintura vigia;
    janela.installEventFilter(&vigia);
    QVERIFY(QApplication::windowIcon().isNull());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QTRY_VERIFY(vigia.pintou);
    QVERIFY(!vigia.tinhaIcone);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::windowIcon().cacheKey(), icone.cacheKey(), 500);
    QCOMPARE(janela.windowHandle()->icon().cacheKey(), icone.cacheKey());
}

void tst_iconetardio::mesmoSemPinturaNoX11()
{
    if (!EmX11())
        QSKIP("only X11 waits for the first paint");
    QWidget janela;
    DarIconeAposPrimeiraPintura(&janela, icone);
    QTest::qWait(100);
    QVERIFY(QApplication::windowIcon().isNull());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::windowIcon().cacheKey(), icone.cacheKey(), 5000);
}

QTEST_MAIN(tst_iconetardio)
#include "tst_iconetardio.moc"
