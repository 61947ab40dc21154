/*
 * Checks QtScheduler in real time on the Qt event loop; its jobs run while a test waits through
 * QTest, which processes events.
 */
#include "base/qt_scheduler.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace std::chrono_literals;

TEST(QtScheduler, RunsOnceRepeatedlyOrAfterTheTurnUntilCancelled)
{
    QtScheduler scheduler;
    int once = 0;
    int every = 0;
    int cancelled = 0;
    // The timer is kept although it is not used again, since dropping it would stop it.
    const Timer onceTimer = scheduler.once(5ms, [&] { ++once; });
    Timer everyTimer = scheduler.every(5ms, [&] { ++every; });
    Timer cancelledTimer = scheduler.once(5ms, [&] { ++cancelled; });
    cancelledTimer.cancel();

    EXPECT_TRUE(QTest::qWaitFor([&] { return every >= 3; }, 2000));
    everyTimer.cancel();
    const int everyAtCancel = every;
    // Thirty milliseconds hold six periods of 5 ms, so a timer still running would raise the
    // count.
    QTest::qWait(30);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, everyAtCancel);
    EXPECT_EQ(cancelled, 0);
}

TEST(QtScheduler, PostedJobsRunAfterTheCurrentCall)
{
    QtScheduler scheduler;
    bool ran = false;
    scheduler.post([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
}

TEST(QtScheduler, DroppingTheTimerStopsIt)
{
    QtScheduler scheduler;
    int fired = 0;
    {
        const Timer dropped = scheduler.once(5ms, [&] { ++fired; });
    }
    QTest::qWait(30);
    EXPECT_EQ(fired, 0);
}

} // namespace
} // namespace velto
