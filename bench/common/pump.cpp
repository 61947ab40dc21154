/*
 * Runs events in short turns until a condition holds, testing it first, so one that already holds
 * ends the wait at once.
 */
#include "pump.h"

#include <QCoreApplication>
#include <QThread>

namespace velto::bench {

void pumpUntil(const QString &what, const std::function<bool()> &done, std::chrono::milliseconds patience)
{
    const Patience waiting(what, patience);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents leaves deleteLater deletions pending, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waiting.check();
    }
}

void pumpUntilLoaded(const QString &what, const std::function<bool()> &done, std::chrono::milliseconds patience)
{
    const Patience waiting(what, patience);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
        waiting.check();
    }
    // Runs even when no turn was needed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace velto::bench
