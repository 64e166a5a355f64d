// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixaresultado.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Below this a digit is no longer legible; a longer text then shows its start.
constexpr qreal menorTamanho = 6.0;

// QLineEdit lays its text out in the contents rectangle less 2 pixels on each side
// (QLineEditPrivate::horizontalMargin), and scrolls it unless its rounded width plus 1 pixel
// and the font's negative side bearings fit there; 2 covers that pixel and these faces'
// bearings. tst_caixaresultado fails when Qt scrolls a text this leaves room for.
constexpr int margemHorizontal = 2;
constexpr int folgaDoTexto = 2;

// An upper bound of the text's width that needs no shaping: the sum of its characters'
// advances, and half a pixel for rounding; these faces kern digits only closer.
qreal LarguraSemMoldar(const QFontMetricsF &medidas, const QString &texto)
{
    qreal soma = 0.5;
    for (const QChar c : texto)
        soma += medidas.horizontalAdvance(c);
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
    // Too long even at the smallest size: show the start, with the sign, rather than the end.
    if (!cabe)
        setCursorPosition(0);
}

// The largest size, from the base font's down in quarter points, at which the text fits.
CaixaResultado::Ajuste CaixaResultado::MedirAjuste(const QString &texto) const
{
    const qreal tamanhoBase = fonteBase.pointSizeF();
    if (LarguraSemMoldar(medidasBase, texto) <= larguraUtil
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
    const Ajuste ajuste = MedirAjuste(texto);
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

void CaixaResultado::MedirLargura()
{
    QStyleOptionFrame opcao;
    opcao.initFrom(this);
    opcao.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, this);
    const QRect conteudo = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    const QMargins margens = textMargins();
    larguraUtil
        = conteudo.width() - margens.left() - margens.right() - 2 * margemHorizontal - folgaDoTexto;
}

void CaixaResultado::Reajustar()
{
    if (text().isEmpty())
        return;
    if (!AplicarAjuste(text()))
        setCursorPosition(0);
}

void CaixaResultado::changeEvent(QEvent *evento)
{
    QLineEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange && !ajustando && font() != fonteAplicada) {
        fonteBase = font();
        medidasBase = QFontMetricsF(fonteBase);
        fonteAplicada = fonteBase;
        MedirLargura();
        Reajustar();
    } else if (evento->type() == QEvent::StyleChange) {
        MedirLargura();
        Reajustar();
    }
}

void CaixaResultado::resizeEvent(QResizeEvent *evento)
{
    QLineEdit::resizeEvent(evento);
    MedirLargura();
    Reajustar();
}
