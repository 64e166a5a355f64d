// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixaresultado.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// Below this a digit is no longer legible; a longer text then shows its start and an ellipsis.
constexpr qreal menorTamanho = 6.0;

constexpr QChar reticencias(0x2026);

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

// Whether the line edit shows its whole text: once painted, it then draws the text's start in
// the same place with its cursor at either end, while a text it scrolls moves.
bool MostraInteiro(QLineEdit &linha)
{
    // Painting lays the text out; one pixel of it is enough.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    linha.home(false);
    linha.render(&pixel, {}, QRegion(0, 0, 1, 1));
    const QVariant inicio = linha.inputMethodQuery(Qt::ImCursorRectangle);
    linha.end(false);
    linha.render(&pixel, {}, QRegion(0, 0, 1, 1));
    linha.home(false);
    return linha.inputMethodQuery(Qt::ImCursorRectangle) == inicio;
}

} // namespace

CaixaResultado::CaixaResultado(QWidget *parent)
    : QLineEdit(parent), fonteBase(font()), fonteAplicada(fonteBase)
{ }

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
    return QFontMetrics(font()).elidedText(text(), Qt::ElideRight, LarguraUtil());
}

// Measured when first needed: a measure paints a line edit a dozen times, and the window starts
// with six empty boxes, resized and given their font on the way.
int CaixaResultado::LarguraUtil() const
{
    if (!larguraMedida) {
        larguraUtil = MedirLargura();
        larguraMedida = true;
    }
    return larguraUtil;
}

// As QLineEdit measures a text, in whole pixels.
bool CaixaResultado::Cabe(const QFontMetricsF &medidas, const QString &texto) const
{
    return qRound(medidas.horizontalAdvance(texto)) <= LarguraUtil();
}

// An upper bound of the text's shaped width: the sum of its characters' advances, since these
// faces kern digits only closer. A format mark (the Arabic letter mark before ar_EG's minus) is
// drawn as nothing. Another character no face has gives none, as Qt may then draw it and its
// neighbours in yet another face.
std::optional<qreal> CaixaResultado::SomaDosAvancos(const QString &texto) const
{
    qreal soma = 0;
    for (const QChar c : texto) {
        if (c.category() == QChar::Other_Format)
            continue;
        auto avanco = avancos.constFind(c);
        if (avanco == avancos.cend()) {
            const QFontMetricsF medidas(fonteBase);
            avanco = avancos.insert(
                c, medidas.inFont(c) ? std::optional(medidas.horizontalAdvance(c)) : std::nullopt);
        }
        if (!*avanco)
            return std::nullopt;
        soma += **avanco;
    }
    return soma;
}

// The largest size, from the base font's down in quarter points, at which the text fits.
CaixaResultado::Ajuste CaixaResultado::MedirAjuste(const QString &texto) const
{
    const qreal tamanhoBase = fonteBase.pointSizeF();
    const QFontMetricsF medidasBase(fonteBase);
    // Shaping costs about as much as Qt's own setText, which shapes the result again; the bound
    // settles most results unshaped, without which a painted edit missed its goal.
    const std::optional<qreal> limite = SomaDosAvancos(texto);
    if ((limite && qRound(*limite) <= LarguraUtil()) || Cabe(medidasBase, texto))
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
    const bool outraDensidade
        = QFontMetricsF(font()).fontDpi() != QFontMetricsF(ajustada).fontDpi();
    if (font() != ajustada || outraDensidade) {
        // The box's own change of size is no new base font.
        ajustando = true;
        // Given a font that compares equal to its own, a widget keeps its own, at its old
        // density: another font first, for a box left at the density it had (Qt 6.8, 6.11).
        if (font() == ajustada)
            setFont(QFont());
        setFont(ajustada);
        ajustando = false;
    }
    fonteAplicada = ajustada;
    return ajuste.cabe;
}

// QLineEdit keeps to itself the margins it lays its text out in, so a line edit dressed as the
// box is asked: it holds a digit, and its right text margin grows until the digit scrolls. What
// the digit left free then, a wider text may take. A box with no room for a digit fits nothing.
int CaixaResultado::MedirLargura() const
{
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QRect conteudo = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
                               .marginsRemoved(textMargins());
    QLineEdit linha(QStringLiteral("0"));
    Vestir(linha, fonteBase);
    // The largest margin that leaves the digit whole, between none and the contents' width.
    int cabe = -1;
    int naoCabe = conteudo.width();
    while (naoCabe - cabe > 1) {
        const int margem = (cabe + naoCabe) / 2;
        linha.setTextMargins(textMargins() + QMargins(0, 0, margem, 0));
        if (MostraInteiro(linha))
            cabe = margem;
        else
            naoCabe = margem;
    }
    if (cabe < 0)
        return 0;
    return qRound(QFontMetricsF(fonteBase).horizontalAdvance(linha.text())) + cabe;
}

void CaixaResultado::Remedir()
{
    larguraMedida = false;
    avancos.clear();
    Reajustar();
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
    Vestir(comoLinha, font());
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

// A line edit that is never shown, placed, styled and coloured as the box, in the font given.
void CaixaResultado::Vestir(QLineEdit &linha, QFont fonte) const
{
    linha.setScreen(screen());
    if (linha.style() != style())
        linha.setStyle(style());
    // All of it, since this line edit has no parent to inherit the rest from.
    fonte.setResolveMask(QFont::AllPropertiesResolved);
    linha.setFont(fonte);
    linha.setPalette(PaletaDoGrupoAtual(palette()));
    linha.setLayoutDirection(layoutDirection());
    linha.setAlignment(alignment());
    linha.setTextMargins(textMargins());
    linha.setReadOnly(true);
    linha.resize(size());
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
        Remedir();
    } else if (evento->type() == QEvent::StyleChange) {
        Remedir();
    }
}

// Qt 6.4 gives a widget moved to a screen of another density its font at that density; 6.8 and
// 6.11 do so only when the screens' pixel ratios differ too, and else leave it the font it had.
void CaixaResultado::AoTrocarDeTela()
{
    if (QFontMetricsF(fonteBase).fontDpi() != logicalDpiY()) {
        fonteBase = QFont(fonteBase, this);
        Remedir();
    }
}

void CaixaResultado::showEvent(QShowEvent *evento)
{
    QLineEdit::showEvent(evento);
    if (QWindow *nativa = window()->windowHandle())
        connect(nativa, &QWindow::screenChanged, this, &CaixaResultado::AoTrocarDeTela,
            Qt::UniqueConnection);
}

void CaixaResultado::resizeEvent(QResizeEvent *evento)
{
    QLineEdit::resizeEvent(evento);
    Remedir();
}

// The frame and its state are the box's own; only a cut text is drawn again over it.
void CaixaResultado::paintEvent(QPaintEvent *evento)
{
    QLineEdit::paintEvent(evento);
    if (cortado)
        PintarCortado();
}
