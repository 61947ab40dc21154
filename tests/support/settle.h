#pragma once

#include "data/database/database.h"
#include "support/virtual_scheduler.h"
#include "support/wait_for_task.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>

// Letting the program catch up between two steps of a test, the way the event loop would between
// two user actions. Nothing here moves virtual time.
namespace velto::test {

// Queued calls, stream deliveries, repaints and deferred deletions, and whatever they queue in turn.
inline void settleEvents()
{
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Also runs what the scheduler has due now, until neither has anything left.
inline void settle(VirtualScheduler &scheduler)
{
    do {
        settleEvents();
    } while (scheduler.runDue());
}

// Every report, re-read and delivery under way on the database's own thread reaches its
// subscribers.
inline void settle(Database &database)
{
    for (int round = 0; round < 3; ++round) {
        waitForTask(database.run([](Connection &) {}));
        settleEvents();
    }
}

// Settles with `step` until `done` holds: for work on other threads, such as preference writes.
// False when it does not within twenty seconds: a loaded machine running tests side by side can
// take longer than Qt's five to answer.
[[nodiscard]] inline bool settleUntil(const std::function<bool()> &done,
                                      const std::function<void()> &step = settleEvents)
{
    constexpr int kLimitMs = 20'000;
    return QTest::qWaitFor(
        [&] {
            step();
            return done();
        },
        kLimitMs);
}

} // namespace velto::test
