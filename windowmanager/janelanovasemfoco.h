// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// On X11 a new window may be left without the keyboard focus: where no window manager runs,
// and at times under xfwm4.
// Seen with Qt 6.4.2 on a bare Xvfb: the X server leaves the focus with the window under the
// pointer, which Qt's xcb platform ignores by design, so the window is never active and its
// focus never reaches txta (tst_janela_*, tst_aparencia_*, tst_escala_xsettings fail without
// this). Under xfwm4 4.18 the first window of a program just started was at times left
// unfocused (tst_gerenciador_*xfwm4*, about one run in twenty without this; cause not found).
// The window asks for the focus, on Qt's xcb platform only; a window manager decides.
// On every show of the window.
void PedirFoco(QWidget *janela);
