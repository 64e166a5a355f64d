// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QLineEdit;

// Qt's accessible interface of a line edit writes to the box when it is read-only.
// A screen reader's InsertText wrote "95.00" into a result: Qt offers editable text whatever the
// box, and its setText, insertText, replaceText and deleteText all end in QLineEdit::setText.
// Qt's interface also pads the text with blanks for an offset past its end, and places the
// characters of a right-aligned text as if it were left-aligned; the one given here does neither.
// Seen on Qt 6.4.2, 6.8.2 and 6.11.2, all checked, by tst_acessibilidade and tst_atspi with this
// compiled out; the fence keeps it on up to 6.11.
// The box's interface, which asks the box on every call whether it is read-only and offers
// editable text only while it is not; none, leaving it to Qt, where the fence ends.
QAccessibleInterface *InterfaceDaCaixa(QLineEdit *caixa);
