// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconetardio.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

constexpr int prazoMs = 1000;

// Paint and deadline both lead to Dar, and whichever comes first sets the icon. As a child of the
// window it is destroyed with it, and its pending calls are dropped.
class IconeAposPintura : public QObject
{
public:
    IconeAposPintura(QWidget *janela, QIcon icone) : QObject(janela), icone(std::move(icone))
    {
        janela->installEventFilter(this);
        QTimer::singleShot(prazoMs, this, &IconeAposPintura::Dar);
    }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        // Queued: it runs once the window's children are painted and the window flushed.
        if (evento->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, &IconeAposPintura::Dar, Qt::QueuedConnection);
        // The window still handles its own events, the paint included.
        return false;
    }

private:
    void Dar()
    {
        // Several paints can each queue a call before deleteLater takes effect, and the deadline
        // may fire too: only the first call gets past here.
        if (std::exchange(dado, true))
            return;
        QApplication::setWindowIcon(icone);
        deleteLater();
    }

    QIcon icone;
    bool dado = false;
};

} // namespace

void DarIconeAposPrimeiraPintura(QWidget *janela, const QIcon &icone)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new IconeAposPintura(janela, icone);
    else
        QApplication::setWindowIcon(icone);
}
