// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <memory>

class QWidget;

// What the window tells an X11 window manager, over Qt's xcb connection. Built only where Qt
// has its xcb platform and libxcb is found.
class AreaDeTrabalhoX11
{
public:
    // None unless the application runs on Qt's xcb platform.
    static std::unique_ptr<AreaDeTrabalhoX11> Criar(QWidget *janela);

    // The frame the window manager will put round the window, in the window's logical pixels;
    // none without a window manager, or with one that does not tell.
    QMargins QuadroPrevisto() const;

private:
    explicit AreaDeTrabalhoX11(QWidget *janela) : janela(janela) { }

    QWidget *janela;
};
