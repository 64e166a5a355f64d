// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box: which size it chooses for a text, that it chooses again when its style, font
// or size changes, and how it draws a text too long for any legible size.

#include "aparencia.h"
#include "caixaresultado.h"
#include "janelaemteste.h"
#include "numeros.h"

#include <QProxyStyle>
#include <QScreen>
#include <QSet>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// A style whose line edits keep 20 more pixels clear on the left, as a wider frame would.
class EstiloEstreito : public QProxyStyle
{
public:
    EstiloEstreito() : QProxyStyle(QStyleFactory::create("fusion")) { }

    QRect subElementRect(
        SubElement elemento, const QStyleOption *opcao, const QWidget *widget) const override
    {
        const QRect r = QProxyStyle::subElementRect(elemento, opcao, widget);
        return elemento == SE_LineEditContents ? r.adjusted(20, 0, 0, 0) : r;
    }
};

// Placed, sized and styled as txtRa, the narrower of the result boxes.
void Preparar(QLineEdit &caixa)
{
    caixa.setGeometry(0, 0, 65, 25);
    caixa.setFont(FonteDasCaixas());
    caixa.setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    caixa.setReadOnly(true);
}

// Whether Qt shows the whole text: then the box looks the same with the cursor at either end,
// while a text that scrolls shows its end in one case and its start in the other.
bool MostraInteiro(QLineEdit &caixa)
{
    const int cursor = caixa.cursorPosition();
    caixa.setCursorPosition(int(caixa.text().size()));
    const QImage fim = caixa.grab().toImage();
    caixa.setCursorPosition(0);
    const QImage inicio = caixa.grab().toImage();
    caixa.setCursorPosition(cursor);
    return fim == inicio;
}

// Whether a plain line edit placed, styled, laid out and with the margins of the box shows the
// text whole in that size of the box's base font.
bool SimplesMostraInteiro(const QLineEdit &caixa, const QString &texto, qreal tamanho)
{
    QLineEdit simples(caixa.parentWidget());
    Preparar(simples);
    simples.setStyle(caixa.style());
    simples.setGeometry(caixa.geometry());
    simples.setTextMargins(caixa.textMargins());
    simples.setLayoutDirection(caixa.layoutDirection());
    QFont fonte = FonteDasCaixas();
    fonte.setPointSizeF(tamanho);
    simples.setFont(fonte);
    simples.setText(texto);
    simples.show();
    return MostraInteiro(simples);
}

// The next texts fitted alike in the box and in one made in the box's present state.
void ProximosComoNova(CaixaResultado &caixa, CaixaResultado &nova)
{
    for (const QString outro : {"-123.45", "99.99", "-88888.88"}) {
        caixa.Mostrar(outro);
        nova.Mostrar(outro);
        QCOMPARE(caixa.font().pointSizeF(), nova.font().pointSizeF());
        QVERIFY(MostraInteiro(caixa));
    }
}

// The float nearest 1e30 and the largest float, as the window writes them.
const QString trintaEUmDigitos = "1000000015047466219876688855040.00";
const QString maiorNegativo = "-340282346638528859811704183484516925440.00";

} // namespace

class TstCaixaResultado : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void voltaAoTamanhoPleno();
    void maiorQuartoQueCabe_data();
    void maiorQuartoQueCabe();
    void tamanhoPlenoSoQuandoCabe_data();
    void tamanhoPlenoSoQuandoCabe();
    void reajusteAposMudanca_data();
    void reajusteAposMudanca();
    void reajusteAposTrocaDeTela_data();
    void reajusteAposTrocaDeTela();
    void larguraUtilComoAdoQt_data();
    void larguraUtilComoAdoQt();
    void cortadoComReticencias_data();
    void cortadoComReticencias();
    void selecaoDoCortado_data();
    void selecaoDoCortado();
    void dicaSoQuandoCortado();

private:
    std::unique_ptr<EstiloEstreito> estreito;
    std::unique_ptr<QWidget> janela;
    CaixaResultado *caixa = nullptr;
};

void TstCaixaResultado::init()
{
    estreito = std::make_unique<EstiloEstreito>();
    janela = std::make_unique<QWidget>();
    janela->resize(200, 100);
    caixa = new CaixaResultado(janela.get());
    Preparar(*caixa);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

void TstCaixaResultado::cleanup()
{
    janela.reset();
    estreito.reset();
}

void TstCaixaResultado::voltaAoTamanhoPleno()
{
    caixa->Mostrar("-2500000.00");
    QVERIFY(caixa->font().pointSizeF() < 9.75);
    caixa->Mostrar("5.00");
    QCOMPARE(caixa->font().pointSizeF(), 9.75);
}

void TstCaixaResultado::maiorQuartoQueCabe_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("texto");
    for (const char *texto : {"12345.00", "123456.00", "-123456.00", "1234567.00", "-1234567.00",
             "12345678.00", "-98765432.00", "444444444.00"})
        QTest::newRow(texto) << QLocale::c() << QString(texto);
    // Other digits, minus signs (U+2212, or led by a direction mark) and decimal separators.
    for (const char *nome : {"de_DE", "sv_SE", "ar_EG", "fa_IR"}) {
        const QLocale locale(nome);
        for (const float valor : {12345.0f, -123456.0f, 1234567.0f, -1234567.0f, -98765432.0f})
            QTest::addRow("%s %.0f", nome, double(valor)) << locale << FormatarSaida(valor, locale);
    }
}

void TstCaixaResultado::maiorQuartoQueCabe()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, texto);
    caixa->setLocale(locale);
    caixa->Mostrar(texto);
    const qreal tamanho = caixa->font().pointSizeF();
    QCOMPARE(std::fmod(tamanho * 4, 1.0), 0.0);
    QVERIFY(tamanho >= 6 && tamanho <= 9.75);
    QVERIFY2(MostraInteiro(*caixa), qPrintable(QString("%1 pt scrolls").arg(tamanho)));
    if (tamanho < 9.75)
        QVERIFY2(!SimplesMostraInteiro(*caixa, texto, tamanho + 0.25),
            qPrintable(QString("%1 pt fits too").arg(tamanho + 0.25)));
}

// At every width around where a result stops fitting, in each locale's digits and signs, the
// box keeps the full size exactly when a plain line edit shows the text whole at that size, and
// shows it whole itself; also where the box's face lacks the digits (Marathi's), which Qt draws
// from another face, or as missing glyphs where no face has them.
void TstCaixaResultado::tamanhoPlenoSoQuandoCabe_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const char *nome : {"C", "de_DE", "sv_SE", "ar_EG", "fa_IR", "mr_IN"})
        QTest::newRow(nome) << QLocale(nome);
}

void TstCaixaResultado::tamanhoPlenoSoQuandoCabe()
{
    QFETCH(QLocale, locale);
    caixa->setLocale(locale);
    const QString texto = FormatarSaida(-1234.5f, locale);
    const int largura = QFontMetrics(FonteDasCaixas()).horizontalAdvance(texto);
    QSet<bool> vistos;
    for (int w = largura - 5; w <= largura + 20; ++w) {
        caixa->resize(w, 25);
        caixa->Mostrar(texto);
        const bool cabe = SimplesMostraInteiro(*caixa, texto, 9.75);
        vistos.insert(cabe);
        const QString caso = QString("box %1 wide, text %2: %3 pt")
                                 .arg(w)
                                 .arg(largura)
                                 .arg(caixa->font().pointSizeF());
        QVERIFY2((caixa->font().pointSizeF() == 9.75) == cabe, qPrintable(caso));
        QVERIFY2(MostraInteiro(*caixa), qPrintable(QString("box %1 wide: scrolled").arg(w)));
    }
    // Both sides of the threshold were tried.
    QCOMPARE(vistos.size(), 2);
}

void TstCaixaResultado::reajusteAposMudanca_data()
{
    QTest::addColumn<QString>("mudanca");
    QTest::newRow("font") << "font";
    QTest::newRow("style") << "style";
    QTest::newRow("size") << "size";
}

// A text that fits at first stops fitting after the change; the box must choose what a box
// made in the new state chooses.
void TstCaixaResultado::reajusteAposMudanca()
{
    QFETCH(QString, mudanca);
    const auto mudar = [&](QLineEdit &c) {
        if (mudanca == "font") {
            QFont maior = FonteDasCaixas();
            maior.setPointSizeF(13);
            c.setFont(maior);
        } else if (mudanca == "style") {
            c.setStyle(estreito.get());
        } else {
            c.resize(45, 25);
        }
    };
    const QString texto = "1234.00";
    caixa->Mostrar(texto);
    QCOMPARE(caixa->font().pointSizeF(), 9.75);

    mudar(*caixa);
    CaixaResultado nova(janela.get());
    Preparar(nova);
    mudar(nova);
    nova.show();
    nova.Mostrar(texto);

    QCOMPARE(caixa->LarguraUtil(), nova.LarguraUtil());
    QCOMPARE(caixa->font().pointSizeF(), nova.font().pointSizeF());
    QVERIFY(caixa->font().pointSizeF() < (mudanca == "font" ? 13 : 9.75));
    QVERIFY(MostraInteiro(*caixa));

    // What the box keeps for fitting must be the new state's, for the next text too.
    ProximosComoNova(*caixa, nova);
}

void TstCaixaResultado::reajusteAposTrocaDeTela_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("menor");
    QTest::newRow("too wide there") << "1234.00" << true;
    QTest::newRow("fits there too") << "5.00" << false;
}

// Moved to a screen of another density, the box must measure again, as for a new font, and draw
// as a box made there does, also a text that keeps its size.
void TstCaixaResultado::reajusteAposTrocaDeTela()
{
    QFETCH(QString, texto);
    QFETCH(bool, menor);
    QScreen *densa = nullptr;
    for (QScreen *tela : QGuiApplication::screens())
        if (tela->logicalDotsPerInchY() > caixa->screen()->logicalDotsPerInchY())
            densa = tela;
    if (!densa)
        QSKIP("needs a denser screen than the first: tst_caixaresultado_duas_telas has one");
    caixa->Mostrar(texto);
    QCOMPARE(caixa->font().pointSizeF(), 9.75);

    janela->windowHandle()->setScreen(densa);
    QCOMPARE(caixa->screen(), densa);
    QWidget outra;
    outra.setScreen(densa);
    outra.move(densa->geometry().topLeft());
    outra.resize(200, 100);
    CaixaResultado nova(&outra);
    Preparar(nova);
    // Without the focus frame the window made active would draw round it.
    nova.setFocusPolicy(Qt::NoFocus);
    outra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outra));
    nova.Mostrar(texto);

    QCOMPARE(caixa->LarguraUtil(), nova.LarguraUtil());
    QCOMPARE(caixa->font().pointSizeF(), nova.font().pointSizeF());
    QCOMPARE(caixa->font().pointSizeF() < 9.75, menor);
    QVERIFY(MostraInteiro(*caixa));
    QCOMPARE(caixa->grab().toImage(), nova.grab().toImage());
    ProximosComoNova(*caixa, nova);
}

void TstCaixaResultado::larguraUtilComoAdoQt_data()
{
    QTest::addColumn<bool>("estreito");
    QTest::addColumn<QMargins>("margens");
    QTest::addColumn<Qt::LayoutDirection>("direcao");
    const auto ltr = Qt::LeftToRight;
    QTest::newRow("Fusion") << false << QMargins() << ltr;
    QTest::newRow("a style with a wider frame") << true << QMargins() << ltr;
    QTest::newRow("text margins") << false << QMargins(7, 0, 4, 0) << ltr;
    // As in ar_EG, where Qt's translation lays the window out from the right.
    QTest::newRow("right to left") << false << QMargins(7, 0, 4, 0) << Qt::RightToLeft;
}

// The width the box gives its text is the one QLineEdit lays it out in, whatever the style, the
// box's text margins and its direction: a text as wide is never scrolled, and one a pixel wider
// always is.
void TstCaixaResultado::larguraUtilComoAdoQt()
{
    QFETCH(bool, estreito);
    QFETCH(QMargins, margens);
    QFETCH(Qt::LayoutDirection, direcao);
    if (estreito)
        caixa->setStyle(this->estreito.get());
    caixa->setTextMargins(margens);
    caixa->setLayoutDirection(direcao);
    const QString texto = "-1234.56";
    const int largura = QFontMetrics(FonteDasCaixas()).horizontalAdvance(texto);
    QSet<bool> vistos;
    for (int w = largura; w <= largura + 50; ++w) {
        caixa->resize(w, 25);
        const bool cabe = largura <= caixa->LarguraUtil();
        vistos.insert(cabe);
        const QString caso = QString("box %1 wide, text %2, room %3")
                                 .arg(w)
                                 .arg(largura)
                                 .arg(caixa->LarguraUtil());
        QVERIFY2(SimplesMostraInteiro(*caixa, texto, 9.75) == cabe, qPrintable(caso));
    }
    QCOMPARE(vistos.size(), 2);
}

void TstCaixaResultado::cortadoComReticencias_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QColor>("cor");
    const QColor preto(0, 0, 0);
    QTest::newRow("31 digits") << trintaEUmDigitos << 65 << preto;
    QTest::newRow("39 digits and a sign") << maiorNegativo << 65 << preto;
    QTest::newRow("39 digits and a sign, wider box") << maiorNegativo << 73 << preto;
    QTest::newRow("a box narrower than the ellipsis") << trintaEUmDigitos << 12 << preto;
    QTest::newRow("grey text") << trintaEUmDigitos << 65 << QColor(128, 128, 128);
    // ar_EG's minus sign starts with an Arabic letter mark; its digits are Arabic-Indic.
    QTest::newRow("Arabic minus and digits")
        << QStringLiteral("\u061c-\u0663\u0664\u0660\u0662\u0668\u0662\u0663\u0664\u0666"
                          "\u0666\u0663\u0668\u0665\u0662\u0668\u0668\u0665\u0669\u0668"
                          "\u0661\u0661\u0667\u0660\u0664\u066b\u0660\u0660")
        << 65 << preto;
}

// Drawn as its leading digits and an ellipsis, exactly as a line edit draws that string, which
// fits whole; the text itself stays whole.
void TstCaixaResultado::cortadoComReticencias()
{
    QFETCH(QString, texto);
    QFETCH(int, largura);
    QFETCH(QColor, cor);
    PintarTexto(caixa, cor);
    caixa->clearFocus();
    caixa->resize(largura, 25);
    caixa->Mostrar(texto);
    QCOMPARE(caixa->font().pointSizeF(), 6.0);
    QCOMPARE(caixa->text(), texto);

    const QString visivel = caixa->TextoVisivel();
    QVERIFY2(visivel.isEmpty() || visivel.endsWith(QChar(0x2026)), qPrintable(visivel));
    QVERIFY(texto.startsWith(visivel.isEmpty() ? visivel : visivel.chopped(1)));
    if (largura > 30)
        QVERIFY2(visivel.size() >= 8, qPrintable(visivel));
    QVERIFY(SimplesMostraInteiro(*caixa, visivel, 6));
    QCOMPARE(caixa->grab().toImage(), ComoLinhaSimples(*caixa, visivel));
}

void TstCaixaResultado::selecaoDoCortado_data()
{
    // The selection in the text, and the part of the drawn string that must show selected,
    // counted from the ellipsis when negative.
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("inicioVisto");
    QTest::addColumn<int>("tamanhoVisto");
    QTest::newRow("all") << 0 << int(trintaEUmDigitos.size()) << 0 << 0;
    QTest::newRow("leading digits") << 0 << 3 << 0 << 3;
    QTest::newRow("hidden digits only") << 25 << 4 << -1 << 1;
    QTest::newRow("across the cut") << 2 << 30 << 2 << 0;
}

// The characters drawn show as selected as a line edit shows them; the ellipsis shows selected
// when the selection takes any of the characters it stands for.
void TstCaixaResultado::selecaoDoCortado()
{
    QFETCH(int, inicio);
    QFETCH(int, tamanho);
    QFETCH(int, inicioVisto);
    QFETCH(int, tamanhoVisto);
    caixa->clearFocus();
    caixa->Mostrar(trintaEUmDigitos);
    const QString visivel = caixa->TextoVisivel();
    const int n = int(visivel.size());
    QVERIFY(n > 4 && n < 25);
    if (inicioVisto < 0)
        inicioVisto += n;
    if (tamanhoVisto == 0)
        tamanhoVisto = n - inicioVisto;

    const QImage semSelecao = caixa->grab().toImage();
    caixa->setSelection(inicio, tamanho);
    const QImage comSelecao = caixa->grab().toImage();
    QVERIFY(comSelecao != semSelecao);
    QCOMPARE(comSelecao, ComoLinhaSimples(*caixa, visivel, inicioVisto, tamanhoVisto));
    QCOMPARE(caixa->selectedText(), trintaEUmDigitos.mid(inicio, tamanho));
}

// The tooltip holds a text cut short, also one cut by a narrower box, and nothing otherwise.
void TstCaixaResultado::dicaSoQuandoCortado()
{
    caixa->Mostrar(trintaEUmDigitos);
    QCOMPARE(caixa->toolTip(), trintaEUmDigitos);
    caixa->Mostrar("5.00");
    QCOMPARE(caixa->toolTip(), QString());
    QCOMPARE(caixa->TextoVisivel(), "5.00");

    const QString texto = "-1234567.00";
    caixa->Mostrar(texto);
    QCOMPARE(caixa->toolTip(), QString());
    caixa->resize(30, 25);
    QCOMPARE(caixa->toolTip(), texto);
    QVERIFY(caixa->TextoVisivel().endsWith(QChar(0x2026)));
    caixa->resize(65, 25);
    QCOMPARE(caixa->toolTip(), QString());
    QCOMPARE(caixa->TextoVisivel(), texto);
}

QTEST_MAIN(TstCaixaResultado)
#include "tst_caixaresultado.moc"
