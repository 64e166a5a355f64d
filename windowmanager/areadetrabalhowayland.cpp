// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalhowayland.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Up to Qt 6.8.2 a configure's new state reaches the window before its new size, so the size
// is judged as it comes. Qt 6.11.2 delivers the size at once, inside the configure, and the
// state only later, so a maximised size first comes in the old state: there the state's event
// judges it, which Qt sends for every configure. (The versions between were not checked.)
constexpr bool tamanhoAntesDoEstado = QT_VERSION > QT_VERSION_CHECK(6, 8, 2);

} // namespace

AreaDeTrabalhoWayland::AreaDeTrabalhoWayland(QWidget *janela)
    : janela(janela), tamanhoDoFormulario(janela->size())
{
    janela->setMinimumSize(0, 0);
    janela->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if constexpr (tamanhoAntesDoEstado) {
        janela->installEventFilter(this);
        janela->winId();
        janela->windowHandle()->installEventFilter(this);
    }
}

void AreaDeTrabalhoWayland::Acomodar()
{
    if (!tamanhoAntesDoEstado && Devolver(janela->windowState()))
        return;
    const QSize sobra = janela->size() - tamanhoDoFormulario;
    const QPoint centrado(sobra.width() / 2, sobra.height() / 2);
    for (QWidget *controle : janela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controle->move(controle->pos() + centrado - deslocamento);
    deslocamento = centrado;
}

bool AreaDeTrabalhoWayland::Devolver(Qt::WindowStates estado)
{
    constexpr Qt::WindowStates impostos = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (estado & impostos || janela->size() == tamanhoDoFormulario)
        return false;
    // A size offered in any other state (a tile, an interactive resize) is only a bound.
    janela->resize(tamanhoDoFormulario);
    return true;
}

bool AreaDeTrabalhoWayland::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only where the size comes first (the filters are installed there). The compositor's
    // sizes are judged by the state that follows them; a resize of the program's own comes
    // with no configure, and no state.
    if (objeto == janela->windowHandle() && evento->type() == QEvent::WindowStateChange)
        Devolver(janela->windowHandle()->windowStates());
    else if (objeto == janela && evento->type() == QEvent::Resize && !evento->spontaneous())
        Devolver(janela->windowState());
    return QObject::eventFilter(objeto, evento);
}
