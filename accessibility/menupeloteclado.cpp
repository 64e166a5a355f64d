// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menupeloteclado.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool AbrirMenuPeloTeclado(QWidget *janela, const QKeyEvent *tecla)
{
    if (tecla->key() != Qt::Key_F10 || tecla->modifiers() != Qt::ShiftModifier)
        return false;
    QWidget *alvo = janela->focusWidget();
    if (!alvo)
        return false;
    // At the text cursor, where the Menu key opens it.
    const QPoint lugar = alvo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, lugar, alvo->mapToGlobal(lugar));
    QCoreApplication::sendEvent(alvo, &menu);
    return true;
}
