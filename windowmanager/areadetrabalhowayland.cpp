// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalhowayland.h"

#include <QWidget>

AreaDeTrabalhoWayland::AreaDeTrabalhoWayland(QWidget *janela)
    : janela(janela), tamanhoDoFormulario(janela->size())
{
    janela->setMinimumSize(0, 0);
    janela->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void AreaDeTrabalhoWayland::Acomodar()
{
    constexpr Qt::WindowStates impostos = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(janela->windowState() & impostos) && janela->size() != tamanhoDoFormulario) {
        // A size offered in any other state (a tile, an interactive resize) is only a bound.
        janela->resize(tamanhoDoFormulario);
        return;
    }
    const QSize sobra = janela->size() - tamanhoDoFormulario;
    const QPoint centrado(sobra.width() / 2, sobra.height() / 2);
    for (QWidget *controle : janela->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controle->move(controle->pos() + centrado - deslocamento);
    deslocamento = centrado;
}
