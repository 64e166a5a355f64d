// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// Qt's xcb connection and the window properties read and written on it.

// None unless the application runs on Qt's xcb platform.
xcb_connection_t *Conexao();
xcb_window_t Raiz(xcb_connection_t *x);
xcb_atom_t Atomo(xcb_connection_t *x, const char *nome);
// The 32-bit values of a window's property; none when it is not set.
std::vector<uint32_t> Valores(xcb_connection_t *x, xcb_window_t janela, xcb_atom_t propriedade);
// Whether a window manager runs that says so as EWMH asks (_NET_SUPPORTING_WM_CHECK).
bool HaGerenciador(xcb_connection_t *x);
