// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalhox11.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

template<typename T> using Resposta = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *Conexao()
{
    // Qt answers for the X11 interface on every platform, with no connection but on xcb's.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atomo(xcb_connection_t *x, const char *nome)
{
    const auto pedido = xcb_intern_atom(x, 0, std::strlen(nome), nome);
    const Resposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(x, pedido, nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property; none when it is not set.
std::vector<uint32_t> Valores(xcb_connection_t *x, xcb_window_t janela, xcb_atom_t propriedade)
{
    const auto pedido
        = xcb_get_property(x, 0, janela, propriedade, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const Resposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(x, pedido, nullptr), &std::free);
    if (!r || r->format != 32)
        return {};
    const auto *valores = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    return {valores, valores + xcb_get_property_value_length(r.get()) / 4};
}

// Qt's Motif hints offer resizing whatever the flags say; these offer moving, minimising and
// closing, and a frame with a title, a menu and a minimise button.
void EscreverDicasMotif(xcb_connection_t *x, xcb_window_t janela)
{
    enum : uint32_t { comFuncoes = 1, comDecoracoes = 2 };
    enum : uint32_t { mover = 4, minimizar = 8, fechar = 32 };
    enum : uint32_t { borda = 2, titulo = 8, menu = 16, botaoMinimizar = 32 };
    const uint32_t dicas[5] = {comFuncoes | comDecoracoes, mover | minimizar | fechar,
        borda | titulo | menu | botaoMinimizar, 0, 0};
    const xcb_atom_t motif = Atomo(x, "_MOTIF_WM_HINTS");
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, janela, motif, motif, 32, 5, dicas);
}

// The frame in device pixels, asked for before the window is mapped
// (_NET_REQUEST_FRAME_EXTENTS) so that it can be placed once, where it belongs.
QMargins QuadroEmPixels(xcb_connection_t *x, xcb_window_t janela)
{
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t pedidoDeQuadro = Atomo(x, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> suportados = Valores(x, raiz, Atomo(x, "_NET_SUPPORTED"));
    if (Valores(x, raiz, Atomo(x, "_NET_SUPPORTING_WM_CHECK")).empty()
        || std::find(suportados.begin(), suportados.end(), pedidoDeQuadro) == suportados.end())
        return {};

    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = janela;
    pedido.type = pedidoDeQuadro;
    xcb_send_event(x, 0, raiz,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&pedido));
    xcb_flush(x);

    // Qt reads the connection's events, so the answer is looked for, not waited on.
    const xcb_atom_t extensoes = Atomo(x, "_NET_FRAME_EXTENTS");
    QElapsedTimer espera;
    espera.start();
    do {
        const std::vector<uint32_t> v = Valores(x, janela, extensoes);
        if (v.size() == 4) // left, right, top, bottom
            return {int(v[0]), int(v[2]), int(v[1]), int(v[3])};
        QThread::msleep(2);
    } while (espera.elapsed() < 1000);
    return {};
}

} // namespace

std::unique_ptr<AreaDeTrabalhoX11> AreaDeTrabalhoX11::Criar(QWidget *janela)
{
    xcb_connection_t *x = Conexao();
    if (!x)
        return nullptr;
    EscreverDicasMotif(x, static_cast<xcb_window_t>(janela->winId()));
    return std::unique_ptr<AreaDeTrabalhoX11>(new AreaDeTrabalhoX11(janela));
}

QMargins AreaDeTrabalhoX11::QuadroPrevisto() const
{
    const QMargins pixels = QuadroEmPixels(Conexao(), static_cast<xcb_window_t>(janela->winId()));
    const qreal escala = janela->devicePixelRatioF();
    return {qRound(pixels.left() / escala), qRound(pixels.top() / escala),
        qRound(pixels.right() / escala), qRound(pixels.bottom() / escala)};
}
