#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

namespace velto::test {

// Runs the event loop until `done` holds, and true then; false when it does not within `timeout`.
// Unlike QTest::qWaitFor, which sleeps 10 ms between looks, it looks again as soon as an event
// has been handled, so an answer over a socket is seen when it comes. It still looks every 10 ms
// for work on other threads that changes what `done` reads without posting an event here.
template <typename Done>
[[nodiscard]] bool waitUntil(Done done, std::chrono::milliseconds timeout)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    QTimer poll;
    poll.start(10);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    }
    return done();
}

} // namespace velto::test
