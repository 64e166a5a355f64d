// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// Qt's line edit can leave its cursor, or its selection, outside its text after a redo.
// A cursor past the end (select all, paste "+7 ", type 5, undo, Left, undo, redo: at 4 of 3)
// puts a blank nobody typed before the next character. A selection from -1 (in "10",
// Shift+Left, type 4, undo, redo) selects the first character, and the next edit deletes the
// wrong text or leaves the cursor at -1, where the next paste or character is lost. Keeps the
// box's cursor and selection within its text.
// Seen on Qt 6.4.2, 6.8.2 and 6.11.2, all checked, by tst_frmprincipal's
// refazerDeixaOCursorNoTexto with this compiled out; the fence keeps it on up to 6.11.
void ManterCursorNoTexto(QLineEdit *caixa);
