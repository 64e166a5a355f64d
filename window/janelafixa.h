// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Makes a fixed-size top-level window fixed for every platform as well: no maximise button or
// function offered to an X11 window manager (nor resize), none reachable in Qt's own Wayland
// title bar, and the frame, once the window manager has added it, centred on the screen's
// available area. Call it once, before the window is first shown.
void FixarJanela(QWidget *janela);
