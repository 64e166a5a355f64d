#include "caixas.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Below this a digit is no longer legible; a longer text then shows its start.
constexpr qreal menorTamanho = 6.0;

// The width a line edit gives its text without scrolling: the contents rectangle less its
// margin of 2 pixels on each side and the 2 it keeps after the text for the cursor.
int LarguraUtil(const QLineEdit *caixa)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.lineWidth = caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa);
    const QRect conteudo
        = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa);
    const QMargins margens = caixa->textMargins();
    return conteudo.width() - margens.left() - margens.right() - 4 - 2;
}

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

QFont FonteDasCaixas()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont fonte("MS Sans Serif");
    fonte.setPointSizeF(9.75);
    fonte.setWeight(QFont::Normal);
    return fonte;
}

void PintarTexto(QLineEdit *caixa, const QColor &cor)
{
    // Setting a palette repolishes the widget: only on a change.
    if (caixa->palette().color(QPalette::Text) == cor)
        return;
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Text, cor);
    caixa->setPalette(paleta);
}

void MostrarInteiro(QLineEdit *caixa, const QString &texto, const QFont &fonte)
{
    const int largura = LarguraUtil(caixa);
    QFont ajustada = fonte;
    bool cabe = LarguraSemMoldar(QFontMetricsF(fonte), texto) <= largura
        || QFontMetrics(fonte).horizontalAdvance(texto) <= largura;
    for (qreal tamanho = fonte.pointSizeF(); !cabe && tamanho > menorTamanho;) {
        tamanho = std::max(menorTamanho, tamanho - 0.25);
        ajustada.setPointSizeF(tamanho);
        cabe = QFontMetrics(ajustada).horizontalAdvance(texto) <= largura;
    }
    if (caixa->font() != ajustada)
        caixa->setFont(ajustada);
    caixa->setText(texto);
    // Too long even at the smallest size: show the start, with the sign, rather than the end.
    if (!cabe)
        caixa->setCursorPosition(0);
}
