// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up executables: once the first window has had its first paint, the
// application quits as soon as its event loop has nothing left to do, so a whole run measures
// start-up, with any work left for after the paint, and nothing more. When VIGA_FD_PINTURA
// names a file descriptor, the time of the first event after that paint was flushed goes
// there, as nanoseconds of the monotonic clock, for bench_arranque.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

void EscreverInstante()
{
    static bool escrito = false;
    if (std::exchange(escrito, true))
        return;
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
                // Quits when the loop would wait, so what was queued for after the paint runs
                // first; should no event have come by then, that moment stands for the flush.
                connect(
                    QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    qApp,
                    [] {
                        EscreverInstante();
                        QCoreApplication::quit();
                    },
                    Qt::SingleShotConnection);
            }
        } else if (!pinturaDeWidget) {
            // The children are painted, and the window flushed, inside the event that painted
            // the window: the first event that is not one of those paints comes after the flush.
            EscreverInstante();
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
