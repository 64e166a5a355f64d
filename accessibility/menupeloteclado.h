// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QWidget;

// Shift+F10 opens the focused box's context menu, as the Menu key does: it is the key for it on
// keyboards without a Menu key, and the one screen reader users are taught. Qt gives it no
// meaning on Linux. Returns whether the key was Shift+F10.
bool AbrirMenuPeloTeclado(QWidget *janela, const QKeyEvent *tecla);
