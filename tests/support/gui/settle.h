#pragma once

#include <QCoreApplication>
#include <QTest>

#include <functional>

namespace velto::test {

// Lets queued calls, state deliveries and repaints happen, as the event loop would between two
// user actions.
inline void settleEvents()
{
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Runs the event loop until `done` holds (work on other threads, such as preference writes).
[[nodiscard]] inline bool settleUntil(const std::function<bool()> &done)
{
    return QTest::qWaitFor([&] {
        settleEvents();
        return done();
    });
}

} // namespace velto::test
