// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the window does on Qt's wayland platform, where the compositor places it and Qt draws
// its title bar.
void PrepararParaWayland(QWidget *janela);
