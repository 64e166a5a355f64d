// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

// The units a screen reader reads a box by. A box holds one value, so each unit larger than a
// character (word, sentence, line, paragraph) is its whole text, at every offset, its end
// included: Orca reads the value whole by word and by line as on focus. A character is one
// character, a surrogate pair's two halves together. Qt's own, from QTextBoundaryFinder, loop
// for good on Qt 6.4.2 and 6.8.2 on the word or sentence at the end of a text, which Orca asks
// for on Ctrl+Left and Ctrl+Right: the window froze (a stock QLineEdit too; 6.11.2 answers
// nothing there instead).
// The text of the unit at, before or after the offset, with its start and end; -1 for both and
// an empty text where there is none, as Qt's own give.
QString TextoNaFronteira(
    const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim);
QString TextoAntesDaFronteira(
    const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim);
QString TextoDepoisDaFronteira(
    const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim);
