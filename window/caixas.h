#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLineEdit;

// The face of all ten text boxes: "MS Sans Serif" at 9.75 pt, or Liberation Sans, a sans-serif
// of much the same width, where that face is missing (as on every Linux desktop).
QFont FonteDasCaixas();

// Sets the colour of a box's text, leaving the palette alone when it already has it.
void PintarTexto(QLineEdit *caixa, const QColor &cor);

// Shows a result whole: a text wider than its fixed box is drawn smaller, so that its sign and
// leading digits never scroll out of sight.
void MostrarInteiro(QLineEdit *caixa, const QString &texto, const QFont &fonte);
