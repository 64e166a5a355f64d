// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// Qt's line edit can leave its cursor past the end of the text after a redo (select all,
// paste "+7 ", type 5, undo, Left, undo, redo: the cursor at 4 of 3); the next character typed
// or pasted there is then preceded by a blank that nobody typed. Keeps the box's cursor within
// its text.
// Seen on Qt 6.4.2, 6.8.2 and 6.11.2, all checked, by tst_frmprincipal's
// refazerDeixaOCursorNoTexto with this compiled out; the fence keeps it on up to 6.11.
void ManterCursorNoTexto(QLineEdit *caixa);
