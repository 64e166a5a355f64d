// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPointer>
#include <QScreen>

#include <memory>

class QByteArray;
class QWidget;
class AreaDeTrabalhoWayland;
class AreaDeTrabalhoX11;

// The window's dealings with the desktop: what it tells an X11 window manager or a Wayland
// compositor, where it opens, and how it answers when the desktop changes it. The window calls
// it from its own event handlers, which keep it fixed: no maximise button or function offered
// (nor resize), no state that would change its size kept, and its frame centred on the monitor
// the user works on. Under Wayland, where the compositor sizes a maximised or fullscreen window,
// the form keeps its size and place in the middle of the window instead.
class AreaDeTrabalho
{
public:
    // Before the window is first shown.
    explicit AreaDeTrabalho(QWidget *janela);
    ~AreaDeTrabalho();
    AreaDeTrabalho(const AreaDeTrabalho &) = delete;
    AreaDeTrabalho &operator=(const AreaDeTrabalho &) = delete;

    // On every show of the window, before it is mapped.
    void AoMostrar();
    // On every change of the window's state.
    void AoMudarEstado();
    // On every change of the window's size.
    void AoRedimensionar();
    // On every native event of the window.
    void AoEventoNativo(const QByteArray &tipo, const void *mensagem);

private:
    void Centrar(QMargins quadro);

    QWidget *janela;
    // Only on Qt's xcb platform.
    std::unique_ptr<AreaDeTrabalhoX11> x11;
    // Only on Qt's wayland platform.
    std::unique_ptr<AreaDeTrabalhoWayland> wayland;
    // The screen the window opened on, once it has.
    QPointer<QScreen> tela;
    // A state was refused, and the window manager has not yet given back the window's size.
    bool saindoDeEstado = false;
};
