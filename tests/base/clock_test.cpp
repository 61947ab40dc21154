/*
 * Checks the program's clock against the system's UTC time, and the virtual clock against the jobs
 * scheduled on it. Virtual time moves only through advance, so the expected milliseconds are
 * exact.
 */
#include "base/qt_scheduler.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace velto {
namespace {

using namespace std::chrono_literals;

TEST(Clock, TheProgramsSchedulerKeepsTheComputersTimeInUtc)
{
    const QtScheduler scheduler;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // Taken between two readings of the system clock, so the check needs no tolerance on a slow
    // machine.
    const QDateTime now = scheduler.clock().now();
    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTimeUtc());
}

TEST(Clock, VirtualTimeMovesTheWallClockWithItAndStopsAtEachJob)
{
    test::VirtualScheduler time;
    const QDateTime start = time.clock().now();
    std::vector<qint64> seenAtJobs;
    std::vector<qint64> seenAfterJobs;
    const Timer early = time.once(250ms, [&] { seenAtJobs.push_back(start.msecsTo(time.clock().now())); });
    const Timer late = time.once(4s, [&] { seenAtJobs.push_back(start.msecsTo(time.clock().now())); });
    // The callback runs after each job while the clock still stands at that job's time, so it sees
    // 250 and 4000 and not the final 5000.
    time.advance(5s, [&] { seenAfterJobs.push_back(start.msecsTo(time.clock().now())); });
    EXPECT_EQ(seenAtJobs, (std::vector<qint64>{250, 4'000}));
    EXPECT_EQ(seenAfterJobs, seenAtJobs);
    EXPECT_EQ(start.msecsTo(time.clock().now()), 5'000);
    EXPECT_EQ(time.clock().now().timeSpec(), Qt::UTC);
}

TEST(Clock, VirtualTimeTellsWhenTheNextJobFallsDue)
{
    test::VirtualScheduler time;
    EXPECT_FALSE(time.nextDue());
    Timer cancelled = time.once(1s, [] {});
    const Timer waiting = time.once(3s, [] {});
    EXPECT_EQ(time.nextDue(), 1s);
    // A cancelled job no longer counts, so the next due time moves from 1 s to 3 s.
    cancelled.cancel();
    EXPECT_EQ(time.nextDue(), 3s);
    time.advance(3s);
    EXPECT_FALSE(time.nextDue());
}

} // namespace
} // namespace velto
