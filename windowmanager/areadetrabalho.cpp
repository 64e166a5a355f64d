// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalho.h"

#include "areadetrabalhowayland.h"
#include "areadetrabalhox11.h"
#include "dpiaovivo.h"
#ifdef VIGA_X11
#include "janelanovasemfoco.h"
#endif

#include <QCursor>
#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

#include <utility>

namespace {

// Title, system menu, minimise and close: no maximise button.
constexpr Qt::WindowFlags sinalizadores = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The monitor the user works on: the one under the pointer, else the primary one.
QScreen *TelaDoUsuario()
{
    QScreen *tela = QGuiApplication::screenAt(QCursor::pos());
    return tela ? tela : QGuiApplication::primaryScreen();
}

} // namespace

AreaDeTrabalho::AreaDeTrabalho(QWidget *janela) : janela(janela)
{
    janela->setWindowFlags(sinalizadores);
#ifdef VIGA_X11
    x11 = AreaDeTrabalhoX11::Criar(janela, [this](QMargins quadro) { Centrar(quadro); });
#endif
    if (!x11 && QGuiApplication::platformName() == QLatin1String("wayland"))
        wayland = std::make_unique<AreaDeTrabalhoWayland>(janela);
    janela->winId();
    // Given its size at a new DPI, the window grows from its top-left corner.
    AcompanharDpiAoVivo(janela, [this] { Centrar(x11 ? x11->Quadro() : QMargins()); });
}

AreaDeTrabalho::~AreaDeTrabalho() = default;

// The screen is taken as the window is shown, not when it is made, which is the screen at
// (0, 0), whatever monitor the user is on.
void AreaDeTrabalho::AoMostrar()
{
#ifdef VIGA_X11
    if (x11)
        PedirFoco(janela);
#endif
    if (tela)
        return;
    tela = TelaDoUsuario();
    Centrar(x11 ? x11->QuadroAoMostrar() : QMargins());
}

// The client area's place, with the frame round it centred; Qt asks the window manager to keep
// the client there (static gravity). Without a window manager the two are one. A frame larger
// than the free area goes to its top-left corner, where the title bar and its buttons are seen.
// Before the window is first shown it has no screen yet, and showing it centres it.
void AreaDeTrabalho::Centrar(QMargins quadro)
{
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    QRect comQuadro = QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, janela->size().grownBy(quadro), area);
    if (!area.contains(comQuadro.topLeft()))
        comQuadro.moveTopLeft(area.topLeft());
    janela->setGeometry(comQuadro.marginsRemoved(quadro));
}

// A window manager may still make any normal window fullscreen (openbox offers it to all of
// them, and fluxbox and KWin maximising too); the window asks at once to be put back. Leaving the
// state, fluxbox and KWin give it back its size in the screen's corner, IceWM its frame at the
// screen's size: it is centred again when it has its frame back, and once more when it has its
// size back.
// A Wayland compositor's state is taken.
void AreaDeTrabalho::AoMudarEstado()
{
    if (wayland) {
        wayland->Acomodar();
        return;
    }
    constexpr Qt::WindowStates recusados = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (!(janela->windowState() & recusados))
        return;
    janela->setWindowState(janela->windowState() & ~recusados);
    if (x11 && tela) {
        saindoDeEstado = true;
        x11->EsperarQuadro();
    }
}

// Some X11 window managers (IceWM, fluxbox) let another program resize any window, whatever
// size it asked to keep: the window asks again for its own. A size that comes with a state the
// window manager has set is left to it, as the state is refused.
void AreaDeTrabalho::AoRedimensionar()
{
    if (wayland)
        wayland->Acomodar();
    if (!x11)
        return;
    if (janela->size() == janela->maximumSize()) {
        if (std::exchange(saindoDeEstado, false))
            Centrar(x11->Quadro());
    } else if (!x11->EmEstadoDoGerenciador()) {
        // IceWM may have moved the window with the resize.
        janela->resize(janela->maximumSize());
        Centrar(x11->Quadro());
    }
}

void AreaDeTrabalho::AoEventoNativo(const QByteArray &tipo, const void *mensagem)
{
    if (x11)
        x11->AoEventoNativo(tipo, mensagem);
}
