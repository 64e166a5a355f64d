// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window through a live change of the desktop's DPI, as Xfce and GNOME on X11 make it when
// the user changes the scale: an XSETTINGS manager (xsettingsd, which com_tela.sh xsettings
// starts) serves Xft/DPI, and the test changes it with the window open. The window
// must then show what a window opened at the new DPI shows, pixel for pixel.

#include "frmprincipal.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <csignal>
#include <memory>

class TstEscala : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void mudancaAoVivo_data();
    void mudancaAoVivo();

private:
    void Servir(int dpi);
    QImage Imagem(QWidget *janela);
};

// How far the centre of the window, with its frame if a window manager adds one, is from that
// of its monitor's free area, in the screen's pixels: Qt keeps the screen's top-left corner where
// it is and scales from there.
QPointF Afastamento(const QWidget *janela)
{
    const QScreen *tela = janela->screen();
    const qreal escala = tela->devicePixelRatio();
    const QPointF origem = tela->geometry().topLeft();
    const auto emPixels = [&](const QRectF &r) {
        return QRectF(origem + (r.topLeft() - origem) * escala, r.size() * escala);
    };
    return emPixels(janela->frameGeometry()).center()
        - emPixels(tela->availableGeometry()).center();
}

// Xft/DPI is in 1024ths of a dot per inch.
void TstEscala::Servir(int dpi)
{
    QFile config(qEnvironmentVariable("VIGA_XSETTINGS"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QByteArray("Xft/DPI ") + QByteArray::number(dpi * 1024) + '\n');
    config.close();
    QVERIFY(::kill(pid_t(qEnvironmentVariableIntValue("VIGA_XSETTINGSD_PID")), SIGHUP) == 0);
}

// What the window shows on the screen: the X server's pixels, not a new rendering.
QImage TstEscala::Imagem(QWidget *janela)
{
    return janela->screen()
        ->grabWindow(janela->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void TstEscala::mudancaAoVivo_data()
{
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");
    QTest::newRow("96 to 144 dpi") << 96 << 144;
    QTest::newRow("144 to 96 dpi") << 144 << 96;
}

void TstEscala::mudancaAoVivo()
{
    QFETCH(int, antes);
    QFETCH(int, depois);
    Servir(antes);
    QScreen *tela = QGuiApplication::primaryScreen();
    // Qt turns the DPI into a scale factor, over 96 dpi.
    QTRY_COMPARE(tela->devicePixelRatio(), antes / 96.0);

    frmPrincipal janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    Servir(depois);
    QTRY_COMPARE(tela->devicePixelRatio(), depois / 96.0);

    // One at a time, each active, with its caret steady: the same focus drawn in both.
    QImage esperada;
    {
        frmPrincipal nova;
        nova.show();
        QVERIFY(QTest::qWaitForWindowActive(&nova));
        esperada = Imagem(&nova);
    }
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTRY_COMPARE(Imagem(&janela).size(), esperada.size());
    QTRY_VERIFY2(Imagem(&janela) == esperada, "the window differs from one opened at the new DPI");
    // Still centred on its monitor, as one opened there is.
    const auto centrada = [&] {
        const QPointF d = Afastamento(&janela);
        return std::abs(d.x()) <= 2 && std::abs(d.y()) <= 2;
    };
    const auto onde = [&] {
        const QPointF d = Afastamento(&janela);
        return QString("the window is off centre by %1, %2").arg(d.x()).arg(d.y());
    };
    QTRY_VERIFY2(centrada(), qPrintable(onde()));
    qInfo("%s", qPrintable(onde()));
}

QTEST_MAIN(TstEscala)
#include "tst_escala.moc"
