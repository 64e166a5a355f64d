// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt 6.4's Wayland client can hang for good as it is torn down after its last window closes:
// ~QWaylandDisplay waits for an event thread stuck in wl_display_read_events on a read that
// another thread prepared and never read nor cancelled. The program keeps nothing that needs
// tearing down, so there it ends at once with the event loop's status; elsewhere it returns
// that status for main to return.
// Seen on Qt 6.4.2, the only Qt checked; the fence leaves it out from 6.5 on, unchecked there.
int SairSemTravarNoWayland(int estado);
