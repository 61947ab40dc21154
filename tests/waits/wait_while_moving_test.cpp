#include "support/wait_while_moving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>

namespace velto::test {
namespace {

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

// A steady clock that moves only when the test moves it.
struct SteppedClock {
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<SteppedClock>;
    static constexpr bool is_steady = true;

    static time_point now() { return time_point(at); }
    static inline duration at{};
};

// Work that makes a step every `stepEvery` of the stepped clock until it has made `steps`.
struct SteppingWork {
    std::chrono::seconds stepEvery;
    std::int64_t steps;

    [[nodiscard]] std::int64_t made() const { return std::min(steps, SteppedClock::at / stepEvery); }
};

constexpr std::chrono::seconds kLook = 5s;
constexpr std::chrono::seconds kStill = 30s;
constexpr std::chrono::seconds kMoving = 400s;

// Waits for `target` steps of the work, each look at it taking five seconds of the stepped clock.
MovingWait waitFor(const SteppingWork &work, std::int64_t target)
{
    SteppedClock::at = {};
    return waitWhileMoving<SteppedClock>(
        [&] {
            SteppedClock::at += kLook;
            return work.made() >= target;
        },
        [&] { return work.made(); }, kStill, kMoving);
}

TEST(WaitWhileMoving, HoldsForSlowSteadyWorkAndGivesUpOnWorkThatStopsOrNeverArrives)
{
    constexpr std::int64_t kForEver = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char *name;
        SteppingWork work;
        std::int64_t target;
        bool done;
        std::int64_t reached;
        std::chrono::milliseconds took;
    } cases[] = {
        // Ten times the still limit in all, with a step inside it each time.
        {"slow but steady", {25s, 12}, 12, true, 12, 300s},
        {"stops halfway", {25s, 7}, 12, false, 7, 205s},
        {"stops before its first step", {25s, 0}, 12, false, 0, 30s},
        {"moves for ever", {5s, kForEver}, kForEver, false, 80, kMoving},
        {"done at the first look", {1s, 1}, 1, true, 1, kLook},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MovingWait wait = waitFor(c.work, c.target);
        EXPECT_EQ(bool(wait), c.done);
        EXPECT_EQ(wait.reached, c.reached);
        EXPECT_EQ(wait.took, c.took);
        if (!c.done && c.took < kMoving) {
            EXPECT_EQ(wait.still, kStill);
        }
    }
}

TEST(WaitWhileMoving, SaysHowFarTheWorkGotAndHowLongItStoodStill)
{
    const MovingWait wait = waitFor({25s, 7}, 12);
    EXPECT_EQ(wait.describe(u"of 12 steps came"_s), "7 of 12 steps came; no more for 30.0 s, 205.0 s in all");
}

TEST(WaitWhileMoving, CountsAsProgressOnlyACountPastTheMostItReached)
{
    // A count that falls back and climbs to where it was has not moved on.
    const std::int64_t counts[] = {3, 1, 2, 3, 2, 3, 1, 3};
    std::size_t look = 0;
    SteppedClock::at = {};
    const MovingWait wait = waitWhileMoving<SteppedClock>(
        [&] {
            SteppedClock::at += 10s;
            return false;
        },
        [&] { return counts[std::min(look++, std::size(counts) - 1)]; }, kStill, kMoving);
    EXPECT_FALSE(wait);
    EXPECT_EQ(wait.reached, 3);
    EXPECT_EQ(wait.took, kStill);
}

} // namespace
} // namespace velto::test
