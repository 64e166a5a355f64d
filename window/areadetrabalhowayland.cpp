// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "areadetrabalhowayland.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's Wayland title bar (Qt 6.4's "bradient") draws a maximise button whatever the window's
// flags, and a fixed window that the compositor maximises breaks the protocol: the program is
// disconnected. The button is left out of the surface's input region, so no click reaches it.
// A filter, since the QWindow is Qt's own, not a class of the program's.
class SemMaximizarNoWayland : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Expose)
            Recortar(static_cast<QWindow *>(objeto));
        return false;
    }

private:
    static void Recortar(QWindow *janela)
    {
        // That decoration's margins, buttons and spacing. The input region is in the
        // surface's coordinates, title bar included.
        const QMargins margens = janela->frameMargins();
        if (margens != QMargins(3, 30, 3, 3))
            return;
        const QRect superficie(QPoint(0, 0), janela->size().grownBy(margens));
        const int lado = 18, espaco = 5, margemDireita = 8;
        const QRect maximizar(superficie.right() + 1 - 2 * lado - espaco - margemDireita,
            (margens.top() - lado) / 2, lado, lado);
        janela->setMask(QRegion(superficie).subtracted(maximizar));
    }
};

} // namespace

void PrepararParaWayland(QWidget *janela)
{
    janela->winId();
    janela->windowHandle()->installEventFilter(new SemMaximizarNoWayland(janela));
}
