// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalho.h"

#include "areadetrabalhowayland.h"
#include "areadetrabalhox11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// Title, system menu, minimise and close: no maximise button.
constexpr Qt::WindowFlags sinalizadores = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

AreaDeTrabalho::AreaDeTrabalho(QWidget *janela) : janela(janela)
{
    janela->setWindowFlags(sinalizadores);
    QMargins quadro;
#ifdef VIGA_X11
    x11 = AreaDeTrabalhoX11::Criar(janela);
    if (x11)
        quadro = x11->QuadroPrevisto();
#endif
    if (!x11 && QGuiApplication::platformName() == QLatin1String("wayland"))
        wayland = std::make_unique<AreaDeTrabalhoWayland>(janela);
    // The client area's place, with the frame round it centred; Qt asks the window manager to
    // keep the client there (static gravity). Without a window manager the two are one.
    const QRect area = janela->screen()->availableGeometry();
    const QRect comQuadro = QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, janela->size().grownBy(quadro), area);
    janela->setGeometry(comQuadro.marginsRemoved(quadro));
}

AreaDeTrabalho::~AreaDeTrabalho() = default;

// A window manager may still make any normal window fullscreen (openbox offers it to all of
// them); the window asks at once to be put back. A Wayland compositor's state is taken.
void AreaDeTrabalho::AoMudarEstado()
{
    if (wayland) {
        wayland->Acomodar();
        return;
    }
    constexpr Qt::WindowStates recusados = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (janela->windowState() & recusados)
        janela->setWindowState(janela->windowState() & ~recusados);
}

void AreaDeTrabalho::AoRedimensionar()
{
    if (wayland)
        wayland->Acomodar();
}
