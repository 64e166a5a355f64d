// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a Wayland client: under weston's headless backend (com_tela.sh weston), on
// Qt's wayland platform, typed into, computing and grabbed.

#include "bufferprovisoriosemescala.h"
#include "frmprincipal.h"
#include "travamentonasaidawayland.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

class TstWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nativo();
    void estados_data();
    void estados();
    void digitarECalcular_data();
    void digitarECalcular();
    void imagem();

private:
    QLineEdit *caixa(const char *nome) const { return janela->findChild<QLineEdit *>(nome); }

    std::unique_ptr<frmPrincipal> janela;
};

// Qt Test's own setting, made as qExec starts, before any window is shown.
void TstWayland::initTestCase()
{
    SemBufferProvisorioSemEscala();
}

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

// A maximised or fullscreen window takes the size the compositor gives it (xdg-shell binds the
// client to it), with the form at its own size in the middle; back in the normal state, and
// after any other size, the window is the form again.
void TstWayland::estados_data()
{
    QTest::addColumn<Qt::WindowState>("estado");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("fullscreen") << Qt::WindowFullScreen;
}

void TstWayland::estados()
{
    QFETCH(Qt::WindowState, estado);
    const QSize formulario = janela->size();
    const QWidget *grupo = janela->findChild<QWidget *>("Frame1");
    const QWidget *figura = janela->findChild<QWidget *>("Picture1");
    const QPoint noFormulario = grupo->pos(), figuraNoFormulario = figura->pos();

    janela->setWindowState(estado);
    QTRY_COMPARE(janela->windowState(), estado);
    QTRY_COMPARE(janela->frameGeometry().size(), janela->screen()->geometry().size());
    const QSize sobra = janela->size() - formulario;
    const QPoint centro(sobra.width() / 2, sobra.height() / 2);
    QCOMPARE(grupo->pos(), noFormulario + centro);
    QCOMPARE(figura->pos(), figuraNoFormulario + centro);

    janela->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(janela->size(), formulario);
    QCOMPARE(grupo->pos(), noFormulario);
    QCOMPARE(figura->pos(), figuraNoFormulario);

    janela->resize(formulario * 2);
    QTRY_COMPARE(janela->size(), formulario);
    QCOMPARE(grupo->pos(), noFormulario);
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

// QTEST_MAIN, but ended as the program ends: Qt's Wayland client can hang for good as it is torn
// down, after the totals are written.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstWayland teste;
    return SairSemTravarNoWayland(QTest::qExec(&teste, argc, argv));
}

#include "tst_wayland.moc"
