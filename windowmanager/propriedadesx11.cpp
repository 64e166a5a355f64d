// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "propriedadesx11.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb replies are malloc'd and belong to the caller; this pointer frees one on every way out.
template<typename T> using Resposta = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

xcb_connection_t *Conexao()
{
    // Qt answers for the X11 interface on every platform, with no connection but on xcb's.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Raiz(xcb_connection_t *x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

xcb_atom_t Atomo(xcb_connection_t *x, const char *nome)
{
    // With only_if_exists at 0 the server creates a name it lacks, so XCB_ATOM_NONE means the
    // request itself failed.
    const auto pedido = xcb_intern_atom(x, 0, std::strlen(nome), nome);
    const Resposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(x, pedido, nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<uint32_t> Valores(xcb_connection_t *x, xcb_window_t janela, xcb_atom_t propriedade)
{
    // The length counts 32-bit units: at most 1024 values are read, and the rest of a longer
    // property is left out.
    const auto pedido
        = xcb_get_property(x, 0, janela, propriedade, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const Resposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(x, pedido, nullptr), &std::free);
    // An unset property answers with format 0, so it gives the same empty list as a failed
    // request.
    if (!r || r->format != 32)
        return {};
    const auto *valores = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    // The length comes in bytes: four values report 16, and 16 / 4 puts the end four past the
    // start.
    return {valores, valores + xcb_get_property_value_length(r.get()) / 4};
}

bool HaGerenciador(xcb_connection_t *x)
{
    return !Valores(x, Raiz(x), Atomo(x, "_NET_SUPPORTING_WM_CHECK")).empty();
}
