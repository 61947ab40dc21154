#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <string>

namespace velto::test {

// How long work that goes in steps (rows arriving, lists read again) may stand still before a wait
// on it gives up: a loaded machine makes every step slower, but one that stands this long stopped.
inline constexpr std::chrono::milliseconds kStillLimit{30'000};
// Past this a wait gives up even while its work still moves, so that work which moves for ever
// without getting there ends its test rather than the whole run.
inline constexpr std::chrono::milliseconds kMovingLimit{900'000};

// How a wait on moving work ended.
struct MovingWait {
    bool done = false;
    // The most the progress count reached.
    std::int64_t reached = 0;
    std::chrono::milliseconds took{};
    // Since the count last grew.
    std::chrono::milliseconds still{};

    explicit operator bool() const { return done; }

    // For a failure message: with `counted` "of 10000 changes came", "812 of 10000 changes came;
    // no more for 30.0 s, 95.2 s in all".
    [[nodiscard]] std::string describe(const QString &counted) const
    {
        const auto seconds = [](std::chrono::milliseconds span) {
            return QString::number(span.count() / 1000.0, 'f', 1);
        };
        return QStringLiteral("%1 %2; no more for %3 s, %4 s in all")
            .arg(QString::number(reached), counted, seconds(still), seconds(took))
            .toStdString();
    }
};

// Runs the event loop until `done` holds. `progress` counts the steps the work has made so far:
// the wait gives up once the count has not grown for `stillLimit`, however long the whole took,
// or after `movingLimit` in all. At each look `done` is asked first, then `progress`. Like
// waitUntil, it looks again as soon as an event has been handled, and every 10 ms for work on
// other threads. `Clock` is a steady clock; tests of the wait itself give one they move.
template <typename Clock = std::chrono::steady_clock, typename Done, typename Progress>
[[nodiscard]] MovingWait waitWhileMoving(Done done, Progress progress,
                                         std::chrono::milliseconds stillLimit = kStillLimit,
                                         std::chrono::milliseconds movingLimit = kMovingLimit)
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const typename Clock::time_point start = Clock::now();
    typename Clock::time_point movedAt = start;
    MovingWait wait{.reached = progress()};
    QTimer poll;
    poll.start(10);
    while (true) {
        wait.done = done();
        const std::int64_t count = progress();
        const typename Clock::time_point now = Clock::now();
        if (count > wait.reached) {
            wait.reached = count;
            movedAt = now;
        }
        wait.took = duration_cast<milliseconds>(now - start);
        wait.still = duration_cast<milliseconds>(now - movedAt);
        if (wait.done || wait.still >= stillLimit || wait.took >= movingLimit)
            return wait;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace velto::test
