// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up executables: as soon as the first window has had its first paint,
// the event loop is told to quit, so a whole run measures start-up and nothing more.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class SairAposPintura : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (!pintou && evento->type() == QEvent::Paint && objeto->isWidgetType()
            && static_cast<QWidget *>(objeto)->isWindow()) {
            pintou = true;
            // Queued: the children and the flush of this paint come first.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool pintou = false;
};

void Instalar()
{
    qApp->installEventFilter(new SairAposPintura(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Instalar)
