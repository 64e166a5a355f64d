// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up executables: as soon as the first window has had its first paint,
// the event loop is told to quit, so a whole run measures start-up and nothing more. When
// VIGA_FD_PINTURA names a file descriptor, the time of the first event after that paint was
// flushed goes there, as nanoseconds of the monotonic clock, for bench_arranque.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

void EscreverInstante()
{
    const char *descritor = std::getenv("VIGA_FD_PINTURA");
    if (descritor == nullptr)
        return;
    const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                                .count();
    if (write(std::atoi(descritor), &ns, sizeof ns) != sizeof ns)
        qFatal("cannot write the time of the first paint");
}

class SairAposPintura : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const bool pinturaDeWidget = evento->type() == QEvent::Paint && objeto->isWidgetType();
        if (!pintou) {
            if (pinturaDeWidget && static_cast<QWidget *>(objeto)->isWindow()) {
                pintou = true;
                // Queued: the children and the flush of this paint come first.
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        } else if (!registrou && !pinturaDeWidget) {
            // The children are painted, and the window flushed, inside the event that painted
            // the window: the first event that is not one of those paints comes after the flush.
            registrou = true;
            EscreverInstante();
        }
        return false;
    }

private:
    bool pintou = false;
    bool registrou = false;
};

void Instalar()
{
    qApp->installEventFilter(new SairAposPintura(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Instalar)
