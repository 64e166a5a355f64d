// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Qt keeps a window at its old size in device pixels when its screen's DPI changes while it is
// open (Xft/DPI served anew under X11), with its widgets laid out at the new scale: the window
// takes the size the new scale gives it, as a window opened at the new DPI has. Call it once,
// with the native window made; aoReajustar is called once the window has been given its new size.
// Seen on Qt 6.4.2, 6.8.2 and 6.11.2, where tst_escala_xsettings fails without it (a window
// opened at 96 dpi stays 409 x 233 device pixels at 144 dpi, where a new one is 614 x 350); the
// fence keeps it up to 6.11, the newest checked.
void AcompanharDpiAoVivo(QWidget *janela, const std::function<void()> &aoReajustar);
