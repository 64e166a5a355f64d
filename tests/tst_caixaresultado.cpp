// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box: which size it chooses for a text, and that it chooses again when its style,
// font or size changes.

#include "caixaresultado.h"
#include "caixas.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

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
    caixa.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixa.setReadOnly(true);
}

int Largura(const QFont &fonte, qreal tamanho, const QString &texto)
{
    QFont f = fonte;
    f.setPointSizeF(tamanho);
    return QFontMetrics(f).horizontalAdvance(texto);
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
    void reajusteAposMudanca_data();
    void reajusteAposMudanca();
    void larguraUtilComoAdoQt();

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
    QTest::addColumn<QString>("texto");
    for (const char *texto : {"12345.00", "123456.00", "-123456.00", "1234567.00", "-1234567.00",
             "12345678.00", "-98765432.00", "444444444.00"})
        QTest::newRow(texto) << QString(texto);
}

void TstCaixaResultado::maiorQuartoQueCabe()
{
    QFETCH(QString, texto);
    caixa->Mostrar(texto);
    const qreal tamanho = caixa->font().pointSizeF();
    QCOMPARE(std::fmod(tamanho * 4, 1.0), 0.0);
    QVERIFY(tamanho >= 6 && tamanho <= 9.75);
    QVERIFY2(Largura(caixa->font(), tamanho, texto) <= caixa->LarguraUtil(),
        qPrintable(QString("%1 pt does not fit").arg(tamanho)));
    if (tamanho < 9.75)
        QVERIFY2(Largura(caixa->font(), tamanho + 0.25, texto) > caixa->LarguraUtil(),
            qPrintable(QString("%1 pt fits too").arg(tamanho + 0.25)));
    QVERIFY(MostraInteiro(*caixa));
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
}

// The usable width mirrors how QLineEdit lays out its text (see caixaresultado.cpp): a text
// the box leaves room for is never scrolled, and one wider by more than a pixel always is.
void TstCaixaResultado::larguraUtilComoAdoQt()
{
    QLineEdit simples(janela.get());
    Preparar(simples);
    simples.show();
    const QString texto = "-1234.56";
    const int largura = QFontMetrics(simples.font()).horizontalAdvance(texto);
    simples.setText(texto);
    for (int w = largura; w <= largura + 30; ++w) {
        caixa->resize(w, 25);
        simples.resize(w, 25);
        const QString onde = QString("box %1 wide, text %2, room %3")
                                 .arg(w)
                                 .arg(largura)
                                 .arg(caixa->LarguraUtil());
        if (largura <= caixa->LarguraUtil())
            QVERIFY2(MostraInteiro(simples), qPrintable(onde + ": scrolled"));
        else if (largura > caixa->LarguraUtil() + 1)
            QVERIFY2(!MostraInteiro(simples), qPrintable(onde + ": not scrolled"));
    }
}

QTEST_MAIN(TstCaixaResultado)
#include "tst_caixaresultado.moc"
