// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixaresultado.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <optional>

namespace {

// Below this a digit is no longer legible; a longer text then shows its start and an ellipsis.
constexpr qreal menorTamanho = 6.0;

constexpr QChar reticencias(0x2026);

// QLineEdit lays its text out in the contents rectangle less 2 pixels on each side, and scrolls
// it unless its rounded width plus 1 pixel and the font's negative side bearings fit there; 2
// covers that pixel and these faces' bearings. No public call gives that width:
// tst_caixaresultado fails when Qt scrolls a text this leaves room for.
constexpr int margemHorizontal = 2;
constexpr int folgaDoTexto = 2;

// The box's palette with every colour group its current one, for a line edit that is never
// shown and so would paint with its active colours.
QPalette PaletaDoGrupoAtual(const QPalette &paleta)
{
    QPalette atual;
    for (int papel = 0; papel < QPalette::NColorRoles; ++papel) {
        const auto p = QPalette::ColorRole(papel);
        atual.setBrush(QPalette::All, p, paleta.brush(p));
    }
    return atual;
}

// An upper bound of the text's shaped width: the sum of its characters' advances, since these
// faces kern digits only closer. A character no face has gives none, as Qt may then draw it and
// its neighbours in yet another face.
std::optional<qreal> SomaDosAvancos(const QFontMetricsF &medidas, const QString &texto)
{
    qreal soma = 0;
    for (const QChar c : texto) {
        if (!medidas.inFont(c))
            return std::nullopt;
        soma += medidas.horizontalAdvance(c);
    }
    return soma;
}

} // namespace

CaixaResultado::CaixaResultado(QWidget *parent)
    : QLineEdit(parent), fonteBase(font()), fonteAplicada(fonteBase)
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

// As QLineEdit measures a text, in whole pixels.
bool CaixaResultado::Cabe(const QFontMetricsF &medidas, const QString &texto) const
{
    return qRound(medidas.horizontalAdvance(texto)) <= larguraUtil;
}

// The largest size, from the base font's down in quarter points, at which the text fits.
CaixaResultado::Ajuste CaixaResultado::MedirAjuste(const QString &texto) const
{
    const qreal tamanhoBase = fonteBase.pointSizeF();
    const QFontMetricsF medidasBase(fonteBase);
    // Shaping costs about as much as Qt's own setText, and a painted edit shaped each result
    // twice; the bound settles most results unshaped.
    const std::optional<qreal> limite = SomaDosAvancos(medidasBase, texto);
    if ((limite && qRound(*limite) <= larguraUtil) || Cabe(medidasBase, texto))
        return {tamanhoBase, true};
    QFont ajustada = fonteBase;
    for (qreal tamanho = tamanhoBase; tamanho > menorTamanho;) {
        tamanho = std::max(menorTamanho, tamanho - 0.25);
        ajustada.setPointSizeF(tamanho);
        if (Cabe(QFontMetricsF(ajustada), texto))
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
    initStyleOption(&opcao);
    const QRect conteudo = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
                               .marginsRemoved(textMargins());
    larguraUtil = conteudo.width() - 2 * margemHorizontal - folgaDoTexto;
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
    if (cortado != !cabe) {
        cortado = !cabe;
        update();
    }
    AtualizarDica();
    // Qt's own layout, which places clicks and drags, then starts at the digits drawn; a
    // selection the user made outlives a refit.
    if (cortado && !hasSelectedText())
        setCursorPosition(0);
}

void CaixaResultado::Explicar(const QString &texto)
{
    explicacao = texto;
    AtualizarDica();
}

void CaixaResultado::AtualizarDica()
{
    QString dica = explicacao;
    if (cortado)
        dica = explicacao.isEmpty() ? text() : text() + u'\n' + explicacao;
    if (toolTip() != dica)
        setToolTip(dica);
}

// QLineEdit only scrolls a text too wide for it. Over the text it drew, a line edit that holds
// the visible string draws that, flush right as it fits; a selection shows on the characters
// drawn, and on the ellipsis when it takes any of those it stands for.
void CaixaResultado::PintarCortado()
{
    const QString visivel = TextoVisivel();
    QLineEdit comoLinha(visivel);
    comoLinha.setScreen(screen());
    if (comoLinha.style() != style())
        comoLinha.setStyle(style());
    // All of it, since this line edit has no parent to inherit the rest from.
    QFont fonte = font();
    fonte.setResolveMask(QFont::AllPropertiesResolved);
    comoLinha.setFont(fonte);
    comoLinha.setPalette(PaletaDoGrupoAtual(palette()));
    comoLinha.setLayoutDirection(layoutDirection());
    comoLinha.setAlignment(alignment());
    comoLinha.setTextMargins(textMargins());
    comoLinha.setReadOnly(true);
    comoLinha.resize(size());
    if (hasSelectedText()) {
        const qsizetype mostrados
            = visivel.endsWith(reticencias) ? visivel.size() - 1 : visivel.size();
        const qsizetype inicio = std::min<qsizetype>(selectionStart(), mostrados);
        const qsizetype fim = selectionEnd() > mostrados ? visivel.size() : selectionEnd();
        comoLinha.setSelection(int(inicio), int(fim - inicio));
    }

    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QRect conteudo = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    QPainter pintor(this);
    comoLinha.render(&pintor, conteudo.topLeft(), QRegion(conteudo), {});
}

void CaixaResultado::changeEvent(QEvent *evento)
{
    QLineEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange && !ajustando) {
        if (font() != fonteAplicada) {
            fonteBase = font();
            fonteAplicada = fonteBase;
        } else if (QFontMetricsF(font()).fontDpi() != QFontMetricsF(fonteBase).fontDpi()) {
            // On a screen of another density Qt gives the box the same font at that density,
            // which compares equal to the one it had.
            fonteBase = QFont(fonteBase, this);
        } else {
            return;
        }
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

// The frame and its state are the box's own; only a cut text is drawn again over it.
void CaixaResultado::paintEvent(QPaintEvent *evento)
{
    QLineEdit::paintEvent(evento);
    if (cortado)
        PintarCortado();
}
