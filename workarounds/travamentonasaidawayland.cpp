// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "travamentonasaidawayland.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// On Qt before 6.12 under Wayland this never returns, so callers must finish their own cleanup
// first.
int SairSemTravarNoWayland(int estado)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // _Exit skips destructors and atexit handlers and may drop buffered stdio; null flushes
        // every open output stream.
        std::fflush(nullptr);
        std::_Exit(estado);
    }
#endif
    return estado;
}
