// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursorrefeito.h"

#include <QLineEdit>

void ManterCursorNoTexto(QLineEdit *caixa)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    // A redo may move the cursor past the end without a move of its own (the text shrinks under
    // it), and emits textChanged even when the text is the same; the stale selection shows only
    // once the box has text, which only a text change gives it. Both are put right on either.
    const auto manter = [caixa] {
        if (caixa->cursorPosition() > caixa->text().size())
            caixa->setCursorPosition(int(caixa->text().size()));
        if (caixa->hasSelectedText() && caixa->selectionStart() < 0)
            caixa->deselect();
    };
    QObject::connect(caixa, &QLineEdit::cursorPositionChanged, caixa, manter);
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, manter);
#else
    Q_UNUSED(caixa);
#endif
}
