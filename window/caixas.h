// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QLineEdit;
class QWidget;

// The face of all ten text boxes: "MS Sans Serif" at 9.75 pt, or Liberation Sans, a sans-serif
// of much the same width, where that face is missing (as on every Linux desktop).
QFont FonteDasCaixas();

// Sets the colour of a box's text, leaving the palette alone when it already has it.
void PintarTexto(QLineEdit *caixa, const QColor &cor);

// Tells why a box looks as it does, in its tooltip and, for a screen reader, its accessible
// description; an empty text says nothing.
void Explicar(QWidget *caixa, const QString &porque);
