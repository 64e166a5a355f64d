// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixaresultado.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace {

// Below this a digit is no longer legible; a longer text then shows its start and an ellipsis.
constexpr qreal menorTamanho = 6.0;

constexpr QChar reticencias(0x2026);

// QLineEdit lays its text out in the contents rectangle less 2 pixels on each side
// (QLineEditPrivate::horizontalMargin), and scrolls it unless its rounded width plus 1 pixel
// and the font's negative side bearings fit there; 2 covers that pixel and these faces'
// bearings. tst_caixaresultado fails when Qt scrolls a text this leaves room for.
constexpr int margemHorizontal = 2;
constexpr int folgaDoTexto = 2;

// An upper bound of the text's width that needs no shaping: the sum of its characters'
// advances, and half a pixel for rounding; these faces kern digits only closer.
qreal LarguraSemMoldar(const TabelaDeAvancos &avancos, const QString &texto)
{
    qreal soma = 0.5;
    for (const QChar c : texto)
        soma += avancos.Avanco(c);
    return soma;
}

} // namespace

CaixaResultado::CaixaResultado(QWidget *parent)
    : QLineEdit(parent), fonteBase(font()), medidasBase(fonteBase), fonteAplicada(fonteBase)
{
    MedirLargura();
}

void CaixaResultado::Mostrar(const QString &texto)
{
    const bool cabe = AplicarAjuste(texto);
    setText(texto);
    AssinalarCorte(cabe);
}

QString CaixaResultado::TextoVisivel() const
{
    if (!cortado)
        return text();
    return QFontMetrics(font()).elidedText(text(), Qt::ElideRight, larguraUtil);
}

// The largest size, from the base font's down in quarter points, at which the text fits.
CaixaResultado::Ajuste CaixaResultado::MedirAjuste(const QString &texto) const
{
    const qreal tamanhoBase = fonteBase.pointSizeF();
    if (LarguraSemMoldar(*avancosBase, texto) <= larguraUtil
        || QFontMetrics(fonteBase).horizontalAdvance(texto) <= larguraUtil)
        return {tamanhoBase, true};
    QFont ajustada = fonteBase;
    for (qreal tamanho = tamanhoBase; tamanho > menorTamanho;) {
        tamanho = std::max(menorTamanho, tamanho - 0.25);
        ajustada.setPointSizeF(tamanho);
        if (QFontMetrics(ajustada).horizontalAdvance(texto) <= larguraUtil)
            return {tamanho, true};
    }
    return {std::min(tamanhoBase, menorTamanho), false};
}

bool CaixaResultado::AplicarAjuste(const QString &texto)
{
    if (!avancosBase)
        avancosBase.emplace(medidasBase, locale());
    const Ajuste ajuste = MedirAjuste(texto);
    // Most results keep the size of the one before: no font to build and compare.
    if (ajuste.tamanho == fonteAplicada.pointSizeF())
        return ajuste.cabe;
    QFont ajustada = fonteBase;
    ajustada.setPointSizeF(ajuste.tamanho);
    if (font() != ajustada) {
        // The box's own change of size is no new base font.
        ajustando = true;
        setFont(ajustada);
        ajustando = false;
    }
    fonteAplicada = ajustada;
    return ajuste.cabe;
}

// Where the line edit lays out its text: the style's contents rectangle less the text margins.
QRect CaixaResultado::Conteudo(const QStyleOptionFrame &opcao) const
{
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
        .marginsRemoved(textMargins());
}

void CaixaResultado::MedirLargura()
{
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    larguraUtil = Conteudo(opcao).width() - 2 * margemHorizontal - folgaDoTexto;
}

void CaixaResultado::MedirFonte()
{
    medidasBase = QFontMetricsF(fonteBase);
    avancosBase.reset();
}

void CaixaResultado::Reajustar()
{
    if (text().isEmpty())
        return;
    AssinalarCorte(AplicarAjuste(text()));
}

// A text too long even at the smallest size is drawn cut short, with an ellipsis, since its
// bare start would read as a smaller number; the tooltip then holds it whole.
void CaixaResultado::AssinalarCorte(bool cabe)
{
    const QString dica = cabe ? QString() : text();
    if (toolTip() != dica)
        setToolTip(dica);
    if (cortado != !cabe) {
        cortado = !cabe;
        update();
    }
    // Qt's own layout, which places clicks and drags, then starts where the drawing does; a
    // selection the user made outlives a refit.
    if (cortado && !hasSelectedText())
        setCursorPosition(0);
}

// As QLineEdit draws a text that fits, flush right: the style's panel, then the text in the
// contents rectangle. A selection is shown on the characters drawn, and on the ellipsis when it
// takes any of those it stands for.
void CaixaResultado::PintarCortado()
{
    QPainter pintor(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &pintor, this);
    const QRect conteudo = Conteudo(opcao);
    pintor.setClipRect(conteudo);

    const QString visivel = TextoVisivel();
    QTextLayout leiaute(visivel, font());
    QTextOption opcaoTexto;
    opcaoTexto.setTextDirection(Qt::LayoutDirectionAuto);
    opcaoTexto.setFlags(QTextOption::IncludeTrailingSpaces);
    leiaute.setTextOption(opcaoTexto);
    leiaute.beginLayout();
    const QTextLine linha = leiaute.createLine();
    leiaute.endLayout();

    const QFontMetrics medidas = fontMetrics();
    const int larguraUsada = qRound(linha.naturalTextWidth()) + 1;
    const int topo = conteudo.y() + (conteudo.height() - medidas.height() + 1) / 2;
    const QPoint origem(conteudo.right() - margemHorizontal - larguraUsada,
        topo - (qRound(linha.ascent()) - medidas.ascent()));

    QList<QTextLayout::FormatRange> selecao;
    if (hasSelectedText()) {
        const qsizetype mostrados
            = visivel.endsWith(reticencias) ? visivel.size() - 1 : visivel.size();
        const qsizetype inicio = std::min<qsizetype>(selectionStart(), mostrados);
        const qsizetype fim = selectionEnd() > mostrados ? visivel.size() : selectionEnd();
        QTextLayout::FormatRange faixa;
        faixa.start = int(inicio);
        faixa.length = int(fim - inicio);
        faixa.format.setBackground(palette().brush(QPalette::Highlight));
        faixa.format.setForeground(palette().brush(QPalette::HighlightedText));
        selecao.append(faixa);
    }
    pintor.setPen(palette().text().color());
    leiaute.draw(&pintor, origem, selecao, conteudo);
}

void CaixaResultado::changeEvent(QEvent *evento)
{
    QLineEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange && !ajustando) {
        if (font() != fonteAplicada) {
            fonteBase = font();
            fonteAplicada = fonteBase;
        } else if (QFontMetricsF(font()).fontDpi() != medidasBase.fontDpi()) {
            // On a screen of another density Qt gives the box the same font at that density,
            // which compares equal to the one it had.
            fonteBase = QFont(fonteBase, this);
        } else {
            return;
        }
        MedirFonte();
        MedirLargura();
        Reajustar();
    } else if (evento->type() == QEvent::StyleChange) {
        MedirLargura();
        Reajustar();
    } else if (evento->type() == QEvent::LocaleChange) {
        // Only which characters the table holds; the window writes its results again.
        avancosBase.reset();
    }
}

void CaixaResultado::resizeEvent(QResizeEvent *evento)
{
    QLineEdit::resizeEvent(evento);
    MedirLargura();
    Reajustar();
}

void CaixaResultado::paintEvent(QPaintEvent *evento)
{
    if (cortado)
        PintarCortado();
    else
        QLineEdit::paintEvent(evento);
}
