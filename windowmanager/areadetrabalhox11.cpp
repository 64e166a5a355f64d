// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalhox11.h"

#include <QGuiApplication>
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

xcb_window_t Raiz(xcb_connection_t *x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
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

// Where the window manager offers it, asks for the frame it will add
// (_NET_REQUEST_FRAME_EXTENTS), so that the window can be placed with it before it is mapped.
// The answer is not waited for: fluxbox offers the request but answers only after mapping.
void PedirQuadro(xcb_connection_t *x, xcb_window_t janela)
{
    const xcb_atom_t pedidoDeQuadro = Atomo(x, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> suportados = Valores(x, Raiz(x), Atomo(x, "_NET_SUPPORTED"));
    if (Valores(x, Raiz(x), Atomo(x, "_NET_SUPPORTING_WM_CHECK")).empty()
        || std::find(suportados.begin(), suportados.end(), pedidoDeQuadro) == suportados.end())
        return;
    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = janela;
    pedido.type = pedidoDeQuadro;
    xcb_send_event(x, 0, Raiz(x),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&pedido));
    xcb_flush(x);
}

} // namespace

std::unique_ptr<AreaDeTrabalhoX11> AreaDeTrabalhoX11::Criar(QWidget *janela, AoSaberOQuadro aoSaber)
{
    xcb_connection_t *x = Conexao();
    if (!x)
        return nullptr;
    const auto id = static_cast<xcb_window_t>(janela->winId());
    EscreverDicasMotif(x, id);
    PedirQuadro(x, id);
    return std::unique_ptr<AreaDeTrabalhoX11>(new AreaDeTrabalhoX11(janela, std::move(aoSaber)));
}

AreaDeTrabalhoX11::AreaDeTrabalhoX11(QWidget *janela, AoSaberOQuadro aoSaber)
    : janela(janela), aoSaber(std::move(aoSaber)), extensoes(Atomo(Conexao(), "_NET_FRAME_EXTENTS"))
{ }

QMargins AreaDeTrabalhoX11::Quadro() const
{
    const std::vector<uint32_t> v
        = Valores(Conexao(), static_cast<xcb_window_t>(janela->winId()), extensoes);
    if (v.size() != 4) // left, right, top, bottom
        return {};
    const qreal escala = janela->devicePixelRatioF();
    return {
        qRound(v[0] / escala), qRound(v[2] / escala), qRound(v[1] / escala), qRound(v[3] / escala)};
}

QMargins AreaDeTrabalhoX11::QuadroAoMostrar()
{
    EsperarQuadro();
    return quadroSabido;
}

void AreaDeTrabalhoX11::EsperarQuadro()
{
    quadroSabido = Quadro();
    esperandoQuadro = true;
}

bool AreaDeTrabalhoX11::EmEstadoDoGerenciador() const
{
    xcb_connection_t *x = Conexao();
    const std::vector<uint32_t> estados
        = Valores(x, static_cast<xcb_window_t>(janela->winId()), Atomo(x, "_NET_WM_STATE"));
    return std::any_of(estados.begin(), estados.end(), [x](uint32_t estado) {
        return estado == Atomo(x, "_NET_WM_STATE_FULLSCREEN")
            || estado == Atomo(x, "_NET_WM_STATE_MAXIMIZED_VERT")
            || estado == Atomo(x, "_NET_WM_STATE_MAXIMIZED_HORZ");
    });
}

// Qt passes the window's PropertyNotify events to its nativeEvent, but turns a change of
// _NET_FRAME_EXTENTS into no event of its own.
void AreaDeTrabalhoX11::AoEventoNativo(const QByteArray &tipo, const void *mensagem)
{
    if (!esperandoQuadro || tipo != "xcb_generic_event_t")
        return;
    const auto *evento = static_cast<const xcb_generic_event_t *>(mensagem);
    if ((evento->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return;
    const auto *mudanca = static_cast<const xcb_property_notify_event_t *>(mensagem);
    if (mudanca->window != static_cast<xcb_window_t>(janela->winId()) || mudanca->atom != extensoes)
        return;
    // None is told of a window in fullscreen, which has no frame.
    const QMargins quadro = Quadro();
    if (!quadro.isNull() && quadro != quadroSabido) {
        esperandoQuadro = false;
        aoSaber(quadro);
    }
}
