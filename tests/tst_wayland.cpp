// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a Wayland client: under weston's headless backend (com_tela.sh weston), on
// Qt's wayland platform, typed into, computing and grabbed.

#include "frmprincipal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

class TstWayland : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nativo();
    void botaoMaximizarForaDeAlcance();
    void digitarECalcular_data();
    void digitarECalcular();
    void imagem();

private:
    QLineEdit *caixa(const char *nome) const { return janela->findChild<QLineEdit *>(nome); }

    std::unique_ptr<frmPrincipal> janela;
};

void TstWayland::init()
{
    janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale::c());
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

void TstWayland::cleanup()
{
    janela.reset();
}

void TstWayland::nativo()
{
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    QCOMPARE(janela->size(), QSize(409, 233));
    QCOMPARE(janela->windowState(), Qt::WindowNoState);
    // Without a seat no window is ever activated; txta is the one that takes the keyboard when
    // it is.
    QCOMPARE(janela->focusWidget(), caixa("txta"));
}

// Qt draws the title bar itself and, in Qt 6.4, offers maximise whatever the flags: the
// button is left out of the surface's input region, while the others stay in it.
void TstWayland::botaoMaximizarForaDeAlcance()
{
    QWindow *janelaNativa = janela->windowHandle();
    const QMargins margens = janelaNativa->frameMargins();
    // The cut-out knows only this title bar; another one would leave maximise within reach.
    QVERIFY2(margens == QMargins(3, 30, 3, 3), "not the title bar the window knows");
    QTRY_VERIFY(!janelaNativa->mask().isEmpty());
    const QRegion entrada = janelaNativa->mask();
    const int direita = 409 + 3 + 3; // surface coordinates, from the title bar's left edge
    QVERIFY(entrada.contains(QPoint(direita - 8 - 9, 15))); // close
    QVERIFY(!entrada.contains(QPoint(direita - 8 - 18 - 5 - 9, 15))); // maximise
    QVERIFY(entrada.contains(QPoint(direita - 8 - 36 - 10 - 9, 15))); // minimise
    QVERIFY(entrada.contains(QPoint(100, 15))); // the bar, to move the window by
    QVERIFY(entrada.contains(QRect(3, 30, 409, 233))); // the form
}

void TstWayland::digitarECalcular_data()
{
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<QStringList>("resultados");
    QTest::newRow("a=2 b=3 P=10 M=5")
        << QStringList{"2", "3", "10", "5"} << QStringList{"5.00", "5.00", "10.00", "15.00"};
    QTest::newRow("millions") << QStringList{"1", "1", "0",
        "5000000"} << QStringList{"-2500000.00", "2500000.00", "-2500000.00", "2500000.00"};
}

void TstWayland::digitarECalcular()
{
    QFETCH(QStringList, dados);
    QFETCH(QStringList, resultados);
    const char *entradas[] = {"txta", "txtb", "txtP", "txtM"};
    for (int i = 0; i < 4; ++i)
        QTest::keyClicks(caixa(entradas[i]), dados[i]);
    const char *saidas[] = {"txtRa", "txtRb", "txtMa", "txtMb"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(caixa(saidas[i])->text(), resultados[i]);
}

void TstWayland::imagem()
{
    QTest::keyClicks(caixa("txta"), "2");
    const QImage imagem = janela->grab().toImage();
    QCOMPARE(imagem.size(), QSize(409, 233) * janela->devicePixelRatio());
    // The blue "2" in txta, and white inside the figure's frame.
    const QRect txta(caixa("txta")->mapTo(janela.get(), QPoint(0, 0)), caixa("txta")->size());
    bool azul = false;
    for (int y = txta.top(); y <= txta.bottom(); ++y)
        for (int x = txta.left(); x <= txta.right(); ++x) {
            const QColor c = imagem.pixelColor(QPoint(x, y) * janela->devicePixelRatio());
            azul = azul || (c.blue() > 200 && c.red() < 80 && c.green() < 80);
        }
    QVERIFY(azul);
    QCOMPARE(imagem.pixelColor(QPoint(398, 220) * janela->devicePixelRatio()), QColor(Qt::white));
}

QTEST_MAIN(TstWayland)
#include "tst_wayland.moc"
