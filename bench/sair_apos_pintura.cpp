// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up executables: once the first window has had its first paint, the
// application quits when the events queued by then have been handled, so a whole run measures
// start-up, with the work a program leaves for after its paint, and nothing more. When
// VIGA_FD_PINTURA names a file descriptor, the time of the first event after that paint was
// flushed goes there, as nanoseconds of the monotonic clock, for bench_arranque.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Not inlined, so that a profile can be cut there: valgrind --tool=callgrind
// --dump-before='*EscreverInstante*' counts start-up to the first paint apart.
[[gnu::noinline]] void EscreverInstante()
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
                // Of low priority, it comes after every event queued before it is handled.
                QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
            }
        } else if (!pinturaDeWidget && !std::exchange(registrou, true)) {
            // The children are painted, and the window flushed, inside the event that painted
            // the window: the first event that is not one of those paints comes after the flush.
            EscreverInstante();
        }
        return false;
    }

    bool event(QEvent *evento) override
    {
        if (evento->type() != QEvent::User)
            return QObject::event(evento);
        if (!std::exchange(registrou, true))
            EscreverInstante();
        QCoreApplication::quit();
        return true;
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
