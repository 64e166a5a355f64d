// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Qt 6.4 keeps a window at its old size in device pixels, and its children drawn over each other,
// when its screen's DPI changes while it is open (Xft/DPI served anew under X11): the window
// takes the size the new scale gives it and is drawn again whole. Call it once, with the native
// window made.
// Seen on Qt 6.4.2, the only Qt checked; the fence leaves it out from 6.5 on, unchecked there
// (tst_escala_xsettings tells).
void AcompanharDpiAoVivo(QWidget *janela);
