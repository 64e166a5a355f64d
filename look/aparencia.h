// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (equal) to 21 (black on white).
double Contraste(const QColor &uma, const QColor &outra);

// The window's own light palette, Fusion's: grey window, white boxes, black text, whatever
// scheme the desktop uses, so that the form's fixed colours keep their contrast. The selection
// and focus colours are the desktop's (sistema), darkened or lightened until the selected text
// reads at 4.5:1.
QPalette PaletaDaJanela(const QPalette &sistema);

// The face of all ten text boxes: "MS Sans Serif" at 9.75 pt, or Liberation Sans, a sans-serif
// of much the same width, where that face is missing (as on every Linux desktop).
QFont FonteDasCaixas();

// The window's default font, which its labels and group captions use: Liberation Sans at
// 11 pixels (8.25 pt at 96 dpi), pinned in every property, so that no desktop font reaches the
// form and every label fits its fixed box.
QFont FonteDaJanela();

class QLineEdit;
class QWidget;

// Sets the colour of a box's text, leaving the palette alone when it already has it.
void PintarTexto(QLineEdit *caixa, const QColor &cor);

// The blue of the boxes' texts, whose cues change it and give it back.
inline const QColor corDosTextos(0, 0, 255);

// The form's static look, by type, so that a control added to it takes it too: red group
// captions, black labels, and the boxes' face in blue.
void ConfigurarAparencia(QWidget *formulario);
