/*
 * Feeds DragVelocity positions with times in milliseconds and checks the speed it gives in pixels
 * per second. The speed comes from the recent samples after the last rest, and is 0 when fewer
 * than two remain.
 */
#include "widgets/gestures/drag_velocity.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velto {
namespace {

[[nodiscard]] double speedOf(const std::vector<std::pair<double, double>> &samples)
{
    DragVelocity velocity;
    for (const auto &[time, position] : samples)
        velocity.add(time, position);
    return velocity.perSecond();
}

TEST(DragVelocity, TheSlopeOfTheLastHundredMillisecondsWhileThePointerKeptMoving)
{
    struct Case {
        const char *name;
        std::vector<std::pair<double, double>> samples;
        double expected;
    };
    // A gap of 41 or 50 ms between samples counts as a rest. Cut at 60 ms, the last case keeps 100
    // to 120 px over 20 ms, so 1000 px/s.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one position", {{0, 10}}, 0},
        {"steady down", {{0, 0}, {10, 10}, {20, 20}, {30, 30}}, 1000},
        {"steady up", {{0, 50}, {10, 45}, {20, 40}}, -500},
        {"only the last 100 ms count",
         {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 20}, {100, 40}, {120, 60}, {140, 80}, {160, 100}, {180, 120}},
         1000},
        {"a rest before the end", {{0, 0}, {10, 20}, {20, 40}, {61, 40}}, 0},
        {"a rest earlier cuts off what came before", {{0, 0}, {10, 100}, {60, 100}, {70, 110}, {80, 120}}, 1000},
        {"a held pointer", {{0, 30}, {10, 30}, {20, 30}}, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(speedOf(c.samples), c.expected, 1e-6) << c.name;
}

TEST(DragVelocity, ALongDragEndsAtTheSpeedOfItsEnd)
{
    DragVelocity velocity;
    // Slow for a long time, then fast for longer than the ring holds.
    for (int step = 0; step < 100; ++step)
        velocity.add(step * 5.0, step * 1.0);
    // 10 px every 5 ms is 2000 px/s; the last 100 ms, from 525 to 625, hold none of the slow
    // samples.
    for (int step = 1; step <= 25; ++step)
        velocity.add(500 + step * 5.0, 100 + step * 10.0);
    EXPECT_NEAR(velocity.perSecond(), 2000, 1e-6);

    velocity.reset();
    EXPECT_EQ(velocity.perSecond(), 0);
}

} // namespace
} // namespace velto
