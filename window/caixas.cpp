#include "caixas.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Below this a digit is no longer legible; a longer text then shows its start.
constexpr qreal menorTamanho = 6.0;

// The width a line edit gives its text: the contents rectangle less its own margin of 2 pixels
// on each side.
int LarguraUtil(const QLineEdit *caixa)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.lineWidth = caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa);
    const QRect conteudo
        = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa);
    const QMargins margens = caixa->textMargins();
    return conteudo.width() - margens.left() - margens.right() - 4;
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
    qreal tamanho = fonte.pointSizeF();
    while (QFontMetrics(ajustada).horizontalAdvance(texto) > largura && tamanho > menorTamanho) {
        tamanho = std::max(menorTamanho, tamanho - 0.25);
        ajustada.setPointSizeF(tamanho);
    }
    if (caixa->font() != ajustada)
        caixa->setFont(ajustada);
    caixa->setText(texto);
    caixa->setCursorPosition(0);
}
