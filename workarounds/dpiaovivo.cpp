// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dpiaovivo.h"

#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
namespace {

// Qt 6.4 fault: a change of the screen's logical DPI resizes neither the native window nor its
// backing store, and repaints only what changed, at the new scale over the old pixels.
void Reajustar(QWidget *janela)
{
    janela->windowHandle()->resize(janela->size());
    janela->backingStore()->resize(janela->size());
    // The window's update alone leaves the figure, which paints all its pixels, black.
    janela->update();
    for (QWidget *filho : janela->findChildren<QWidget *>())
        filho->update();
}

void Seguir(QWidget *janela, QScreen *tela)
{
    QObject::connect(tela, &QScreen::logicalDotsPerInchChanged, janela, [janela, tela] {
        if (janela->screen() == tela)
            Reajustar(janela);
    });
}

} // namespace
#endif

void AcompanharDpiAoVivo(QWidget *janela)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    Seguir(janela, janela->windowHandle()->screen());
    QObject::connect(janela->windowHandle(), &QWindow::screenChanged, janela,
        [janela](QScreen *tela) { Seguir(janela, tela); });
#else
    Q_UNUSED(janela)
#endif
}
