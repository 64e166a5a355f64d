// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "redimensionamentonoicewm.h"

#include "propriedadesx11.h"

#include <cstdint>

void EscreverDicasMotif(xcb_connection_t *x, xcb_window_t janela)
{
    enum : uint32_t { comFuncoes = 1, comDecoracoes = 2 };
    enum : uint32_t { mover = 4, minimizar = 8, fechar = 32 };
    enum : uint32_t { borda = 2, titulo = 8, menu = 16, botaoMinimizar = 32 };
    // The functions come to 4 + 8 + 32 = 44; resizing and maximising are withheld by being left
    // out. The first word marks only the next two as set, so the closing zeros carry nothing.
    const uint32_t dicas[5] = {comFuncoes | comDecoracoes, mover | minimizar | fechar,
        borda | titulo | menu | botaoMinimizar, 0, 0};
    const xcb_atom_t motif = Atomo(x, "_MOTIF_WM_HINTS");
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, janela, motif, motif, 32, 5, dicas);
}
