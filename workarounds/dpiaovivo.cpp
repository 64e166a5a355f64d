// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dpiaovivo.h"

#include <QBackingStore>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// Qt 6.4: the screen's logical DPI changes, and neither the native window nor its backing store
// is resized; only what changed is repainted, at the new scale over the old pixels.
void Reajustar(QWidget *janela, const std::function<void()> &aoReajustar)
{
    janela->windowHandle()->resize(janela->size());
    janela->backingStore()->resize(janela->size());
    // The window's update alone leaves the figure, which paints all its pixels, black.
    janela->update();
    for (QWidget *filho : janela->findChildren<QWidget *>())
        filho->update();
    // The screen takes its new geometry after it tells of its new DPI.
    QMetaObject::invokeMethod(janela, aoReajustar, Qt::QueuedConnection);
}

void Seguir(QWidget *janela, QScreen *tela, const std::function<void()> &aoReajustar)
{
    QObject::connect(tela, &QScreen::logicalDotsPerInchChanged, janela, [=] {
        if (janela->screen() == tela)
            Reajustar(janela, aoReajustar);
    });
}
#else
// Qt 6.8 and 6.11: the screen's logical DPI stays, its pixel ratio changes, and the native window
// keeps its size in device pixels: the QWindow takes that size at the new ratio, the widget and
// its backing store keep theirs. The native window is given the widget's size at the new ratio.
class Seguidor : public QObject
{
public:
    Seguidor(QWidget *janela, std::function<void()> aoReajustar)
        : QObject(janela->windowHandle()), janela(janela), aoReajustar(std::move(aoReajustar))
    { }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::DevicePixelRatioChange
            && janela->windowHandle()->size() != janela->size()) {
            janela->windowHandle()->resize(janela->size());
            aoReajustar();
        }
        return false;
    }

private:
    QWidget *janela;
    std::function<void()> aoReajustar;
};
#endif

} // namespace
#endif

void AcompanharDpiAoVivo(QWidget *janela, const std::function<void()> &aoReajustar)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    Seguir(janela, janela->windowHandle()->screen(), aoReajustar);
    QObject::connect(janela->windowHandle(), &QWindow::screenChanged, janela,
        [janela, aoReajustar](QScreen *tela) { Seguir(janela, tela, aoReajustar); });
#elif QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    janela->windowHandle()->installEventFilter(new Seguidor(janela, aoReajustar));
#else
    Q_UNUSED(janela)
    Q_UNUSED(aoReajustar)
#endif
}
