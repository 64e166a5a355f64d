// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dpiaovivo.h"

#include <QBackingStore>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// Qt 6.4: the screen's logical DPI changes, and neither the native window nor its backing store
// is resized; only what changed is repainted, at the new scale over the old pixels.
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
#else
// Qt 6.8 and 6.11: the screen's logical DPI stays, its pixel ratio changes, and the native window
// keeps its size in device pixels: the QWindow takes that size at the new ratio, the widget and
// its backing store keep theirs. The native window is given the widget's size at the new ratio.
class Seguidor : public QObject
{
public:
    explicit Seguidor(QWidget *janela) : QObject(janela->windowHandle()), janela(janela) { }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::DevicePixelRatioChange
            && janela->windowHandle()->size() != janela->size())
            janela->windowHandle()->resize(janela->size());
        return false;
    }

private:
    QWidget *janela;
};
#endif

} // namespace
#endif

void AcompanharDpiAoVivo(QWidget *janela)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    Seguir(janela, janela->windowHandle()->screen());
    QObject::connect(janela->windowHandle(), &QWindow::screenChanged, janela,
        [janela](QScreen *tela) { Seguir(janela, tela); });
#elif QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    janela->windowHandle()->installEventFilter(new Seguidor(janela));
#else
    Q_UNUSED(janela)
#endif
}
