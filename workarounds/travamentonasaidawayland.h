// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's Wayland client can hang for good as it is torn down after its last window closes:
// ~QWaylandDisplay waits for an event thread stuck in wl_display_read_events on a read that
// another thread prepared and never read nor cancelled. The program keeps nothing that needs
// tearing down, so there it ends at once with the event loop's status; elsewhere it returns
// that status for main to return.
// Seen on Qt 6.4.2, 6.8.2 and 6.11.2, all checked, by titlebar_weston run again and again with
// this compiled out (5 closes of 40, 14 of 60, 11 of 60 hung); the fence keeps it on up to 6.11.
int SairSemTravarNoWayland(int estado);
