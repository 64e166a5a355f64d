// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursorrefeito.h"

#include <QLineEdit>

void ManterCursorNoTexto(QLineEdit *caixa)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    QObject::connect(caixa, &QLineEdit::cursorPositionChanged, caixa, [caixa](int, int agora) {
        if (agora > caixa->text().size())
            caixa->setCursorPosition(int(caixa->text().size()));
    });
    // A redo emits textChanged even when the text is the same; the stale selection shows only
    // once the box has text, which only a text change gives it.
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa] {
        if (caixa->hasSelectedText() && caixa->selectionStart() < 0)
            caixa->deselect();
    });
#else
    Q_UNUSED(caixa);
#endif
}
