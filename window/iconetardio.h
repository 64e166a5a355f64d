// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QWidget;

// Makes the icon the application's window icon. Under X11, Qt reads every size of a window's
// icon as soon as the window is created, before its first paint: there the icon is set once
// the window's first paint has been flushed, or after a second if the window is never
// painted (opened minimised or on another desktop). Elsewhere it is set at once.
void DarIconeAposPrimeiraPintura(QWidget *janela, const QIcon &icone);
