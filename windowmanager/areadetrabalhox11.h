// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <functional>
#include <memory>

class QByteArray;
class QWidget;

// What the window tells an X11 window manager, and learns from it, over Qt's xcb connection.
// Built only where Qt has its xcb platform and libxcb is found.
class AreaDeTrabalhoX11
{
public:
    using AoSaberOQuadro = std::function<void(QMargins)>;

    // None unless the application runs on Qt's xcb platform. Before the window is first shown:
    // asks the window manager, where it offers that, for the frame it will add.
    static std::unique_ptr<AreaDeTrabalhoX11> Criar(QWidget *janela, AoSaberOQuadro aoSaber);
    AreaDeTrabalhoX11(const AreaDeTrabalhoX11 &) = delete;
    AreaDeTrabalhoX11 &operator=(const AreaDeTrabalhoX11 &) = delete;

    // The frame the window manager has said it puts round the window, in the window's logical
    // pixels; none until it says. Read as the window is first shown. What it tells before it
    // maps the window is an estimate (fluxbox 1.3.7 counts a resize handle the window will not
    // have): each new frame told until then, and the one told as it maps the window, reach
    // aoSaber.
    QMargins QuadroAoMostrar();
    // The next frame the window manager tells, other than the one it has told, reaches aoSaber.
    void EsperarQuadro();
    // The frame as the window manager last told it.
    QMargins Quadro() const;

    // Whether the window manager holds the window maximised or fullscreen, as it says on the
    // window (_NET_WM_STATE), which may be before Qt has told the window.
    bool EmEstadoDoGerenciador() const;

    // On every native event of the window (QWidget::nativeEvent).
    void AoEventoNativo(const QByteArray &tipo, const void *mensagem);

private:
    AreaDeTrabalhoX11(QWidget *janela, AoSaberOQuadro aoSaber);

    // A frame the window manager tells that is new to the window reaches aoSaber; whether one
    // did.
    bool QuadroNovo();

    QWidget *janela;
    AoSaberOQuadro aoSaber;
    uint32_t extensoes; // the atom _NET_FRAME_EXTENTS
    enum class Espera {
        nenhuma,
        mapa, // shown, not yet mapped
        quadroDoMapa, // mapped, the frame not yet told since
        quadroNovo, // a frame other than quadroSabido
    };
    Espera espera = Espera::nenhuma;
    QMargins quadroSabido; // the last that reached aoSaber, or the one told when the wait began
};
