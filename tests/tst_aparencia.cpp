// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window inside a desktop, in a real X window: under the desktop's colour scheme and default
// font (CTest starts each setup through qt6ct, naming it in VIGA_AMBIENTE), in a right-to-left
// locale, and at fractional scale factors. The default setup saves its picture of the form to
// VIGA_IMAGEM_PADRAO; the other setups must draw the same pixels.

#include "aparencia.h"
#include "frmprincipal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QStringList rotulos{
    "lbl2", "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9", "lbl10", "lbl11"};
const QStringList caixas{
    "txta", "txtb", "txtP", "txtM", "txtRa", "txtRb", "txtMa", "txtMb", "txtVa", "txtVb"};
const QStringList exemplo{"2", "3", "10", "5"};

QString Ambiente()
{
    return qEnvironmentVariable("VIGA_AMBIENTE", "padrao");
}

// The rectangle of a child in the device pixels of a picture of the window.
QRect EmPixels(const QWidget *janela, const QWidget *filho, qreal escala)
{
    const QRectF logico(filho->mapTo(janela, QPoint(0, 0)), filho->size());
    return QRectF(logico.topLeft() * escala, logico.size() * escala).toAlignedRect();
}

// The highest contrast between a pixel of the area and the background colour: the core of the
// text's strokes, where antialiasing leaves the text's own colour.
double ContrasteDaTinta(const QImage &imagem, const QRect &area, const QColor &fundo)
{
    double maior = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            maior = std::max(maior, Contraste(imagem.pixelColor(x, y), fundo));
    return maior;
}

// The columns from the area's left and right edges to its first pixel unlike the background.
std::pair<int, int> Margens(const QImage &imagem, const QRect &area, const QColor &fundo)
{
    int esquerda = area.width();
    int direita = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Contraste(imagem.pixelColor(x, y), fundo) > 1.5) {
                esquerda = std::min(esquerda, x - area.left());
                direita = std::min(direita, area.right() - x);
            }
    return {esquerda, direita};
}

// How many black device pixels run across a one-pixel line of the figure at one of its pixels.
int Espessura(const QImage &imagem, QPoint origem, qreal escala, QPoint pixel, bool deitada)
{
    const int ao = int(std::floor(((deitada ? pixel.x() : pixel.y()) + 0.5) * escala));
    const int de = int(std::floor(((deitada ? pixel.y() : pixel.x()) - 1) * escala));
    const int ate = int(std::ceil(((deitada ? pixel.y() : pixel.x()) + 2) * escala));
    int pretos = 0;
    for (int i = de; i < ate; ++i) {
        const QPoint p = origem + (deitada ? QPoint(ao, i) : QPoint(i, ao));
        pretos += imagem.pixel(p) == qRgb(0, 0, 0);
    }
    return pretos;
}

} // namespace

class TstAparencia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void ambientePedido() const;
    void contrasteDosRotulos_data();
    void contrasteDosRotulos();
    void contrasteDasCaixas_data();
    void contrasteDasCaixas();
    void legendasVermelhas();
    void avisoAlemDaCor() const;
    void selecaoDoSistema();
    void selecaoLegivel_data();
    void selecaoLegivel();
    void selecaoSegueODesktop();
    void focoVisivel_data();
    void focoVisivel() const;
    void rotulosCabem();
    void mesmosPixels();
    void desktopNoProcesso_data();
    void desktopNoProcesso();
    void alinhadoADireita_data();
    void alinhadoADireita() const;
    void figuraEmDuasCores();
    void tracosIguais();

private:
    // A window filled with the example, without focus, so no cursor blinks in the picture.
    static std::unique_ptr<frmPrincipal> JanelaPreenchida(
        const QLocale &locale, const QStringList &dados = exemplo);
    static QImage Imagem(frmPrincipal &janela);

    std::unique_ptr<frmPrincipal> janela;
    QImage imagem;
    qreal escala = 1;
};

std::unique_ptr<frmPrincipal> TstAparencia::JanelaPreenchida(
    const QLocale &locale, const QStringList &dados)
{
    auto nova = std::make_unique<frmPrincipal>();
    nova->setLocale(locale);
    nova->show();
    if (!QTest::qWaitForWindowActive(nova.get()))
        qFatal("the window never became active");
    for (qsizetype i = 0; i < dados.size(); ++i)
        QTest::keyClicks(nova->findChild<QLineEdit *>(caixas[i]), dados[i]);
    if (QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
    return nova;
}

QImage TstAparencia::Imagem(frmPrincipal &janela)
{
    for (QLineEdit *caixa : janela.findChildren<QLineEdit *>())
        caixa->repaint();
    return janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TstAparencia::initTestCase()
{
    janela = JanelaPreenchida(QLocale::c());
    imagem = Imagem(*janela);
    escala = janela->devicePixelRatioF();
}

void TstAparencia::cleanup()
{
    if (!janela->isActiveWindow()) {
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    }
}

// Guards the setups: without it, a missing qt6ct would quietly test the default again.
void TstAparencia::ambientePedido() const
{
    const QPalette sistema = QApplication::palette();
    const QFont fonte = QApplication::font();
    qInfo("%s: desktop window %s, base %s, font %s", qPrintable(Ambiente()),
        qPrintable(sistema.color(QPalette::Window).name()),
        qPrintable(sistema.color(QPalette::Base).name()), qPrintable(fonte.toString()));
    if (Ambiente() == "esquema") {
        // A scheme on whose boxes the blue texts would not read.
        QVERIFY(Contraste(sistema.color(QPalette::Base), QColor(0, 0, 255)) < 4.5);
    } else if (Ambiente() == "fonte12") {
        QCOMPARE(fonte.pointSizeF(), 12.0);
    } else {
        QCOMPARE(Ambiente(), "padrao");
        QCOMPARE(sistema.color(QPalette::Base), QColor(Qt::white));
        QVERIFY(fonte.pointSizeF() < 12);
    }
    QCOMPARE(escala, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void TstAparencia::contrasteDosRotulos_data()
{
    QTest::addColumn<QString>("nome");
    for (const QString &nome : rotulos)
        QTest::newRow(qPrintable(nome)) << nome;
}

// As drawn: the label's darkest ink against the window around it.
void TstAparencia::contrasteDosRotulos()
{
    QFETCH(QString, nome);
    const auto *rotulo = janela->findChild<QLabel *>(nome);
    QVERIFY(rotulo);
    const QRect area = EmPixels(janela.get(), rotulo, escala);
    const QColor fundo = imagem.pixelColor(area.bottomRight());
    const double tinta = ContrasteDaTinta(imagem, area, fundo);
    const double paleta = Contraste(
        rotulo->palette().color(QPalette::WindowText), rotulo->palette().color(QPalette::Window));
    qInfo("%s \"%s\": %.2f:1 as drawn, %.2f:1 in its palette, on %s", qPrintable(nome),
        qPrintable(rotulo->text()), tinta, paleta, qPrintable(fundo.name()));
    QVERIFY(tinta >= 4.5);
    QVERIFY(paleta >= 4.5);
}

void TstAparencia::contrasteDasCaixas_data()
{
    QTest::addColumn<QString>("nome");
    for (const QString &nome : caixas)
        QTest::newRow(qPrintable(nome)) << nome;
}

// As drawn: the text's darkest ink against the box's face left of it.
void TstAparencia::contrasteDasCaixas()
{
    QFETCH(QString, nome);
    const auto *caixa = janela->findChild<QLineEdit *>(nome);
    QVERIFY(caixa);
    QVERIFY(!caixa->text().isEmpty());
    const QRect area = EmPixels(janela.get(), caixa, escala).adjusted(4, 4, -4, -4);
    const QColor fundo = imagem.pixelColor(area.left(), area.center().y());
    const double tinta = ContrasteDaTinta(imagem, area, fundo);
    const double paleta
        = Contraste(caixa->palette().color(QPalette::Text), caixa->palette().color(QPalette::Base));
    qInfo("%s \"%s\": %.2f:1 as drawn, %.2f:1 in its palette, on %s", qPrintable(nome),
        qPrintable(caixa->text()), tinta, paleta, qPrintable(fundo.name()));
    QCOMPARE(fundo, QColor(Qt::white));
    QVERIFY(tinta >= 4.5);
    QVERIFY(paleta >= 4.5);
}

// A box that cannot be read: its red text reads at 4.5:1 on its face, and a sign stands at its
// end, in pixels that a readable box leaves blank, so the cue survives greyscale and colour
// blindness.
void TstAparencia::avisoAlemDaCor() const
{
    const auto comAviso = JanelaPreenchida(QLocale::c(), {"2", "3x", "10", "5"});
    const QImage quadro = Imagem(*comAviso);
    const auto *b = comAviso->findChild<QLineEdit *>("txtb");
    const QList<QWidget *> botoes = b->findChildren<QWidget *>();
    const auto sinal = std::ranges::find_if(
        botoes, [](const QWidget *w) { return w->isVisible() && w->inherits("QToolButton"); });
    QVERIFY2(sinal != botoes.end(), "no sign in the box");
    const QRect caixa = EmPixels(comAviso.get(), b, escala).adjusted(4, 4, -4, -4);
    const QRect lugarDoSinal = EmPixels(comAviso.get(), *sinal, escala).intersected(caixa);
    const QColor fundo = quadro.pixelColor(caixa.left(), caixa.center().y());
    QCOMPARE(fundo, QColor(Qt::white));
    const QRect texto(caixa.topLeft(), QPoint(lugarDoSinal.left() - 1, caixa.bottom()));
    const double tinta = ContrasteDaTinta(quadro, texto, fundo);
    // The warning sign's yellow, which neither blends of the red or blue text with the face nor
    // the face itself hold.
    const auto amarelos = [&](const QImage &imagem) {
        int n = 0;
        for (int y = lugarDoSinal.top(); y <= lugarDoSinal.bottom(); ++y)
            for (int x = lugarDoSinal.left(); x <= lugarDoSinal.right(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                n += c.red() > 150 && c.green() > 150 && c.blue() < 100;
            }
        return n;
    };
    qInfo("red \"3x\": %.2f:1 as drawn; %d yellow pixels in its sign", tinta, amarelos(quadro));
    QVERIFY(tinta >= 4.5);
    QVERIFY(amarelos(quadro) > 0);
    QTest::keyClick(comAviso->findChild<QLineEdit *>("txtb"), Qt::Key_Backspace);
    QCOMPARE(amarelos(Imagem(*comAviso)), 0);
}

// Red as the form asks, whatever the scheme: the captions' strokes come near pure red, as far
// as antialiasing at this size lets them.
void TstAparencia::legendasVermelhas()
{
    for (const char *nome : {"Frame1", "Frame2"}) {
        const auto *grupo = janela->findChild<QWidget *>(nome);
        QVERIFY(grupo);
        QCOMPARE(grupo->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const QRect area = EmPixels(janela.get(), grupo, escala);
        const QRect legenda(
            area.x(), area.y() - int(8 * escala), int(40 * escala), int(16 * escala));
        int maisPerto = 3 * 255;
        for (int y = std::max(0, legenda.top()); y <= legenda.bottom(); ++y)
            for (int x = legenda.left(); x <= legenda.right(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                maisPerto = std::min(maisPerto, 255 - c.red() + c.green() + c.blue());
            }
        qInfo("%s: the reddest pixel of its caption is %d from pure red", nome, maisPerto);
        QVERIFY(maisPerto <= 60);
    }
}

// The desktop's selection colour stays where its text reads on it.
void TstAparencia::selecaoDoSistema()
{
    const QPalette sistema = QApplication::palette();
    const QColor selecao = janela->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor texto = janela->palette().color(QPalette::Active, QPalette::HighlightedText);
    qInfo("selection %s on %s: %.2f:1; the desktop's %s on %s: %.2f:1", qPrintable(texto.name()),
        qPrintable(selecao.name()), Contraste(texto, selecao),
        qPrintable(sistema.color(QPalette::HighlightedText).name()),
        qPrintable(sistema.color(QPalette::Highlight).name()),
        Contraste(sistema.color(QPalette::HighlightedText), sistema.color(QPalette::Highlight)));
    QCOMPARE(texto, sistema.color(QPalette::HighlightedText));
    QVERIFY(Contraste(texto, selecao) >= 4.5);
    if (Contraste(sistema.color(QPalette::HighlightedText), sistema.color(QPalette::Highlight))
        >= 4.5)
        QCOMPARE(selecao, sistema.color(QPalette::Highlight));
}

void TstAparencia::selecaoLegivel_data()
{
    QTest::addColumn<QColor>("selecao");
    QTest::addColumn<QColor>("texto");
    QTest::addColumn<bool>("mantida");

    QTest::newRow("qt6ct darker") << QColor(0x12608a) << QColor(0xf9f9f9) << true;
    QTest::newRow("mid, black text") << QColor(0x6080c0) << QColor(Qt::black) << true;
    // Its text reads, but a focus frame in it would vanish on the window's grey.
    QTest::newRow("light, black text") << QColor(0xcde8ff) << QColor(Qt::black) << false;
    QTest::newRow("high-contrast yellow, black text")
        << QColor(0xffff00) << QColor(Qt::black) << false;
    QTest::newRow("Fusion's, white text") << QColor(0x308cc6) << QColor(Qt::white) << false;
    QTest::newRow("yellow, white text") << QColor(0xffff00) << QColor(Qt::white) << false;
    QTest::newRow("dark blue, black text") << QColor(0x000080) << QColor(Qt::black) << false;
    QTest::newRow("grey on grey") << QColor(0x777777) << QColor(0x777777) << false;
}

void TstAparencia::selecaoLegivel()
{
    QFETCH(QColor, selecao);
    QFETCH(QColor, texto);
    QFETCH(bool, mantida);

    QPalette sistema;
    sistema.setColor(QPalette::Highlight, selecao);
    sistema.setColor(QPalette::HighlightedText, texto);
    const QPalette propria = PaletaDaJanela(sistema);
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        const QColor fundo = propria.color(grupo, QPalette::Highlight);
        QCOMPARE(propria.color(grupo, QPalette::HighlightedText), texto);
        QVERIFY2(Contraste(fundo, texto) >= 4.5, qPrintable(fundo.name()));
        QVERIFY2(Contraste(fundo, propria.color(QPalette::Window)) >= 3, qPrintable(fundo.name()));
        QCOMPARE(fundo == selecao, mantida);
        // A chromatic selection keeps its hue.
        if (selecao.hsvSaturation() > 0 && fundo.hsvSaturation() > 0)
            QVERIFY2(std::abs(fundo.hsvHue() - selecao.hsvHue()) <= 2, qPrintable(fundo.name()));
    }
    QCOMPARE(propria.color(QPalette::Window), QColor(239, 239, 239));
    QCOMPARE(propria.color(QPalette::Base), QColor(Qt::white));
}

// A desktop that changes its scheme while the window is open: the selection follows, the
// form's own colours stay.
void TstAparencia::selecaoSegueODesktop()
{
    const QPalette antes = QApplication::palette();
    const QColor selecaoAntes = janela->palette().color(QPalette::Highlight);
    QPalette escura(QColor(0x222020));
    escura.setColor(QPalette::Base, QColor(0x3d3d3d));
    escura.setColor(QPalette::Highlight, QColor(0x12608a));
    escura.setColor(QPalette::HighlightedText, QColor(0xf9f9f9));
    QApplication::setPalette(escura);
    // Qt posts the change to top-level windows.
    QTRY_COMPARE(janela->palette().color(QPalette::Highlight), QColor(0x12608a));
    const QPalette durante = janela->palette();
    const auto *txtRa = janela->findChild<QLineEdit *>("txtRa");
    const auto *lbl6 = janela->findChild<QLabel *>("lbl6");
    const auto *Frame2 = janela->findChild<QWidget *>("Frame2");
    QVERIFY(txtRa && lbl6 && Frame2);
    const QColor selecaoDaCaixa = txtRa->palette().color(QPalette::Highlight);
    const QColor baseDaCaixa = txtRa->palette().color(QPalette::Base);
    const QColor textoDaCaixa = txtRa->palette().color(QPalette::Text);
    const QColor rotulo = lbl6->palette().color(QPalette::WindowText);
    const QColor legenda = Frame2->palette().color(QPalette::WindowText);
    QApplication::setPalette(antes);

    QCOMPARE(selecaoDaCaixa, QColor(0x12608a));
    QCOMPARE(durante.color(QPalette::Window), QColor(239, 239, 239));
    QCOMPARE(baseDaCaixa, QColor(Qt::white));
    QCOMPARE(textoDaCaixa, QColor(0, 0, 255));
    QCOMPARE(rotulo, QColor(Qt::black));
    QCOMPARE(legenda, QColor(255, 0, 0));
    QTRY_COMPARE(janela->palette().color(QPalette::Highlight), selecaoAntes);
}

void TstAparencia::focoVisivel_data()
{
    QTest::addColumn<QColor>("selecao");
    QTest::addColumn<QColor>("texto");
    const QPalette sistema = QApplication::palette();
    QTest::newRow("the desktop's")
        << sistema.color(QPalette::Highlight) << sistema.color(QPalette::HighlightedText);
    QTest::newRow("high-contrast yellow") << QColor(0xffff00) << QColor(Qt::black);
    QTest::newRow("pale blue") << QColor(0xcde8ff) << QColor(Qt::black);
    QTest::newRow("dark blue, black text") << QColor(0x000080) << QColor(Qt::black);
    QTest::newRow("yellow, white text") << QColor(0xffff00) << QColor(Qt::white);
}

// The focused box's frame, as drawn, reads at 3:1 on the box's face and on the window around
// it, whatever selection colour the desktop has.
void TstAparencia::focoVisivel() const
{
    QFETCH(QColor, selecao);
    QFETCH(QColor, texto);

    const QPalette antes = QApplication::palette();
    QPalette desktop = antes;
    desktop.setColor(QPalette::Highlight, selecao);
    desktop.setColor(QPalette::HighlightedText, texto);
    QApplication::setPalette(desktop);
    const auto outra = JanelaPreenchida(QLocale::c());
    auto *txta = outra->findChild<QLineEdit *>("txta");
    txta->setFocus();
    QTRY_VERIFY(txta->hasFocus());
    const QImage desenhada = Imagem(*outra);
    QApplication::setPalette(antes);
    const QRect caixa = EmPixels(outra.get(), txta, escala);
    const QColor face = desenhada.pixelColor(caixa.center().x(), caixa.top() + caixa.height() / 4);
    const int anel = int(std::ceil(3 * escala));
    const QColor janelaEmVolta = desenhada.pixelColor(caixa.left() - anel, caixa.center().y());
    double quadro = 1;
    for (int y = caixa.top() - anel; y <= caixa.bottom() + anel; ++y) {
        for (int x = caixa.left() - anel; x <= caixa.right() + anel; ++x) {
            if (QRect(caixa).adjusted(anel, anel, -anel, -anel).contains(x, y))
                continue;
            const QColor c = desenhada.pixelColor(x, y);
            quadro = std::max(quadro, std::min(Contraste(c, face), Contraste(c, janelaEmVolta)));
        }
    }
    qInfo("focus frame, selection %s: %.2f:1 on %s and %s",
        qPrintable(txta->palette().color(QPalette::Highlight).name()), quadro,
        qPrintable(face.name()), qPrintable(janelaEmVolta.name()));
    QVERIFY(quadro >= 3);
}

// Each label's text, as its face lays it out, ends two pixels or more inside its box.
void TstAparencia::rotulosCabem()
{
    for (const QString &nome : rotulos) {
        const auto *rotulo = janela->findChild<QLabel *>(nome);
        QVERIFY(rotulo);
        const QFontMetricsF medidas(rotulo->font());
        const double sobra
            = rotulo->contentsRect().width() - medidas.horizontalAdvance(rotulo->text());
        QVERIFY2(sobra >= 2, qPrintable(QString("%1: %2 px to spare").arg(nome).arg(sobra)));
        QVERIFY(medidas.height() <= rotulo->height());
    }
    for (const QWidget *grupo :
        {janela->findChild<QWidget *>("Frame1"), janela->findChild<QWidget *>("Frame2")})
        QCOMPARE(QFontInfo(grupo->font()).family(), "Liberation Sans");
}

// The default setup saves its picture; every other setup must match it pixel for pixel.
void TstAparencia::mesmosPixels()
{
    const QString caminho = qEnvironmentVariable("VIGA_IMAGEM_PADRAO");
    if (caminho.isEmpty())
        QSKIP("no VIGA_IMAGEM_PADRAO to compare with");
    if (Ambiente() == "padrao") {
        QVERIFY(imagem.save(caminho));
        return;
    }
    QImage padrao(caminho);
    QVERIFY2(!padrao.isNull(), qPrintable("no picture of the default setup at " + caminho));
    padrao = padrao.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(imagem.size(), padrao.size());
    QRect diferentes;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) != padrao.pixel(x, y))
                diferentes |= QRect(x, y, 1, 1);
    const QString onde = QString("pixels differ from %1, %2 to %3, %4")
                             .arg(diferentes.left())
                             .arg(diferentes.top())
                             .arg(diferentes.right())
                             .arg(diferentes.bottom());
    QVERIFY2(diferentes.isNull(), qPrintable(onde));
}

void TstAparencia::desktopNoProcesso_data()
{
    QTest::addColumn<QFont>("fonte");
    QTest::addColumn<QPalette>("paleta");

    // The colours of qt6ct's "darker" scheme.
    QPalette escura(QColor(0xffffff), QColor(0x424245), QColor(0x979797), QColor(0x302f2e),
        QColor(0x4a4947), QColor(0xffffff), QColor(0xffffff), QColor(0x3d3d3d), QColor(0x222020));
    escura.setColor(QPalette::Highlight, QColor(0x12608a));
    escura.setColor(QPalette::HighlightedText, QColor(0xf9f9f9));
    QFont grande = QApplication::font();
    grande.setPointSize(12);
    QFont italica("Liberation Serif", 14);
    italica.setItalic(true);
    italica.setLetterSpacing(QFont::AbsoluteSpacing, 2);

    QTest::newRow("12 pt default font") << grande << QApplication::palette();
    QTest::newRow("14 pt spaced italic serif") << italica << QApplication::palette();
    QTest::newRow("dark palette") << QApplication::font() << escura;
}

// What a desktop sets before the window is built, set here in the process: the same pixels.
void TstAparencia::desktopNoProcesso()
{
    QFETCH(QFont, fonte);
    QFETCH(QPalette, paleta);

    const QFont antes = QApplication::font();
    const QPalette paletaAntes = QApplication::palette();
    QApplication::setFont(fonte);
    QApplication::setPalette(paleta);
    const auto outra = JanelaPreenchida(QLocale::c());
    const QImage desenhada = Imagem(*outra);
    QApplication::setFont(antes);
    QApplication::setPalette(paletaAntes);
    QVERIFY(desenhada == imagem);
}

void TstAparencia::alinhadoADireita_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("dados");

    QTest::newRow("ar_EG, negative A and Vb") << "ar_EG" << QStringList{"2", "3", "10", "50"};
    QTest::newRow("ar_EG, positive A") << "ar_EG" << QStringList{"2", "3", "10", "5"};
    QTest::newRow("C, negative A") << "C" << QStringList{"2", "3", "10", "50"};
}

// Every result's ink ends at the box's right edge and starts well inside its left edge, a
// right-to-left mark or none.
void TstAparencia::alinhadoADireita() const
{
    QFETCH(QString, locale);
    QFETCH(QStringList, dados);

    const auto outra = JanelaPreenchida(QLocale(locale), dados);
    const QImage desenhada = Imagem(*outra);
    for (const QString &nome : caixas.mid(4)) {
        const auto *caixa = outra->findChild<QLineEdit *>(nome);
        QVERIFY(caixa);
        const QRect area = EmPixels(outra.get(), caixa, escala).adjusted(3, 3, -3, -3);
        const auto [esquerda, direita] = Margens(desenhada, area, Qt::white);
        const QString texto = caixa->text();
        QVERIFY2(direita <= 8 * escala,
            qPrintable(
                QString("%1 \"%2\": %3 px right of the text").arg(nome, texto).arg(direita)));
        QVERIFY2(esquerda > 2 * direita,
            qPrintable(
                QString("%1 \"%2\": %3 px left of the text").arg(nome, texto).arg(esquerda)));
    }
    if (locale == "ar_EG")
        QVERIFY(outra->findChild<QLineEdit *>("txtVb")->text().isRightToLeft());
}

// Drawn at the density, not a scaled picture: only black and white within the figure.
void TstAparencia::figuraEmDuasCores()
{
    const QRect area = EmPixels(janela.get(), janela->findChild<QWidget *>("Picture1"), escala)
                           .adjusted(1, 1, -1, -1);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb cor = imagem.pixel(x, y);
            if (cor != qRgb(0, 0, 0) && cor != qRgb(255, 255, 255))
                QFAIL(qPrintable(QString("colour %1 at %2, %3").arg(cor, 8, 16).arg(x).arg(y)));
        }
}

// Every one-pixel line of the figure is equally many device pixels wide, at any scale.
void TstAparencia::tracosIguais()
{
    struct Amostra
    {
        const char *nome;
        QPoint pixel;
        bool deitada;
    };
    const Amostra amostras[] = {
        {"beam", {70, 36}, true},
        {"dimension line", {55, 59}, true},
        {"moment base line", {75, 99}, true},
        {"left shear block top", {38, 159}, true},
        {"shear base line", {30, 177}, true},
        {"right shear block bottom", {80, 192}, true},
        {"left reference line", {18, 140}, false},
        {"loaded-point line", {45, 185}, false},
        {"right reference line", {99, 140}, false},
    };
    const QPoint origem
        = EmPixels(janela.get(), janela->findChild<QWidget *>("Picture1"), escala).topLeft();
    QStringList espessuras;
    bool iguais = true;
    const int primeira = Espessura(imagem, origem, escala, amostras[0].pixel, amostras[0].deitada);
    for (const Amostra &a : amostras) {
        const int e = Espessura(imagem, origem, escala, a.pixel, a.deitada);
        espessuras << QString("%1 %2").arg(a.nome).arg(e);
        iguais = iguais && e == primeira;
    }
    qInfo("at %g: %s", escala, qPrintable(espessuras.join(", ")));
    QVERIFY2(iguais, qPrintable(espessuras.join(", ")));
    QCOMPARE(primeira, std::max(1, int(std::floor(escala))));
}

QTEST_MAIN(TstAparencia)
#include "tst_aparencia.moc"
