// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Qt 6.11.2's Wayland client, under Qt Test (QT_QTESTLIB_RUNNING), attaches a blank buffer of
// its own to a window whose expose draws nothing new, sized in logical pixels whatever the
// output's scale: weston@2 disconnects the test when that size is odd, as a maximised window's
// can be. The window here draws every buffer itself, so the test runs without that aid, which
// Qt reads at the first expose. Seen on Qt 6.11.2; 6.8.2 has no such buffer.
inline void SemBufferProvisorioSemEscala()
{
#if QT_VERSION > QT_VERSION_CHECK(6, 8, 2)
    qunsetenv("QT_QTESTLIB_RUNNING");
#endif
}
