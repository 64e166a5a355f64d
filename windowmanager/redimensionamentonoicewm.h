// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

// IceWM offers to resize a window whose size is fixed when its Motif hints allow resizing.
// Seen with IceWM 3.3.1: it takes the Motif functions over WM_NORMAL_HINTS' equal minimum and
// maximum, and Qt (6.4.2) writes Motif hints that allow resizing whatever the window's flags;
// with Qt's hints IceWM lists _NET_WM_ACTION_RESIZE (tst_gerenciador_icewm_x1), where openbox,
// xfwm4, metacity, mutter, KWin and fluxbox offer no resize either way. Written on X11 whatever
// the window manager, since one may replace another while the window is open.
// The window's Motif hints, to be written before it is mapped: moving, minimising and closing
// offered, and a frame with a title, a menu and a minimise button.
void EscreverDicasMotif(xcb_connection_t *x, xcb_window_t janela);
