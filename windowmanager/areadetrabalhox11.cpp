// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalhox11.h"

#include "propriedadesx11.h"
#include "redimensionamentonoicewm.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Where the window manager offers it, asks for the frame it will add
// (_NET_REQUEST_FRAME_EXTENTS), so that the window can be placed with it before it is mapped.
// The answer is not waited for: fluxbox 1.3.5 offers the request but answers only after
// mapping, and 1.3.7 answers at once with an estimate.
void PedirQuadro(xcb_connection_t *x, xcb_window_t janela)
{
    const xcb_atom_t pedidoDeQuadro = Atomo(x, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> suportados = Valores(x, Raiz(x), Atomo(x, "_NET_SUPPORTED"));
    if (!HaGerenciador(x) || std::ranges::find(suportados, pedidoDeQuadro) == suportados.end())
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
    quadroSabido = Quadro();
    espera = Espera::mapa;
    return quadroSabido;
}

void AreaDeTrabalhoX11::EsperarQuadro()
{
    quadroSabido = Quadro();
    espera = Espera::quadroNovo;
}

// None is told of a window in fullscreen, which has no frame.
bool AreaDeTrabalhoX11::QuadroNovo()
{
    const QMargins quadro = Quadro();
    if (quadro.isNull() || quadro == quadroSabido)
        return false;
    quadroSabido = quadro;
    aoSaber(quadro);
    return true;
}

bool AreaDeTrabalhoX11::EmEstadoDoGerenciador() const
{
    xcb_connection_t *x = Conexao();
    const std::vector<uint32_t> estados
        = Valores(x, static_cast<xcb_window_t>(janela->winId()), Atomo(x, "_NET_WM_STATE"));
    return std::ranges::any_of(estados, [x](uint32_t estado) {
        return estado == Atomo(x, "_NET_WM_STATE_FULLSCREEN")
            || estado == Atomo(x, "_NET_WM_STATE_MAXIMIZED_VERT")
            || estado == Atomo(x, "_NET_WM_STATE_MAXIMIZED_HORZ");
    });
}

// Qt passes the window's MapNotify and PropertyNotify events to its nativeEvent, but turns a
// change of _NET_FRAME_EXTENTS into no event of its own. The property is read as the event is
// handled, which may be after the window manager has changed it again.
void AreaDeTrabalhoX11::AoEventoNativo(const QByteArray &tipo, const void *mensagem)
{
    if (espera == Espera::nenhuma || tipo != "xcb_generic_event_t")
        return;
    const auto *evento = static_cast<const xcb_generic_event_t *>(mensagem);
    const auto id = static_cast<xcb_window_t>(janela->winId());
    switch (evento->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
        if (espera == Espera::mapa
            && static_cast<const xcb_map_notify_event_t *>(mensagem)->window == id) {
            espera = Espera::quadroDoMapa;
            QuadroNovo();
        }
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto *mudanca = static_cast<const xcb_property_notify_event_t *>(mensagem);
        if (mudanca->window != id || mudanca->atom != extensoes)
            break;
        // fluxbox tells the frame of a mapped window once it has mapped it.
        if ((QuadroNovo() && espera == Espera::quadroNovo) || espera == Espera::quadroDoMapa)
            espera = Espera::nenhuma;
        break;
    }
    default:
        break;
    }
}
