/*
 * Exercises the arithmetic behind the day bar without any widget: snapping to the five-minute
 * grid, choosing what a pixel takes hold of, turning that pixel into a bounded minute, stepping,
 * and placing band and knobs. Picking comes first and its target then decides which bounds the
 * minute must keep. Tables run through one loop and stream the input, so a failure names its row.
 * Most cases use a bar 1440 pixels wide; the geometry uses 300, where a pixel stands for 4.8
 * minutes.
 */
#include "widgets/time/day_bar_logic.h"
#include "widgets/time/minute_steps.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// One pixel a minute keeps the cases readable.
constexpr double kWidth = 1440;

TEST(MinuteSteps, SnapHalvesAwayFromZero)
{
    // Snapping neither wraps nor clamps: 1443 becomes 1445, past the end of the day, so bounds
    // have to be applied separately.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 5}, {7, 5}, {8, 10}, {-2, 0}, {-3, -5}, {1443, 1445}};
    for (const auto &[minute, snapped] : cases)
        EXPECT_EQ(snapToFiveMinutes(minute), snapped) << minute;
    // The built-in % would give -10 here; the floor version lands in 0 to 1439.
    EXPECT_EQ(floorMod(-10, 1440), 1430);
    EXPECT_EQ(floorMod(1450, 1440), 10);
}

TEST(DayBarPick, KnobsWithin22PixelsTheStartOnATieTheBandInside)
{
    struct Case {
        double x;
        DayBarRange range;
        DragBarTarget target;
    };
    const DayBarRange shortRange{.start = 600, .end = 630};
    const DayBarRange longRange{.start = 600, .end = 720};
    const DayBarRange noEnd{.start = 600, .end = 720, .showEndHandle = false};
    // At 700 the hidden end knob at 720 would be only 20 pixels away, yet the band wins because a
    // knob that is not shown cannot be picked.
    const Case cases[] = {
        {620, shortRange, DragBarTarget::end},   // 20 from the start, 10 from the end
        {615, shortRange, DragBarTarget::start}, // 15 from both
        {660, longRange, DragBarTarget::move},   // inside the band, far from both knobs
        {300, longRange, DragBarTarget::start},  // before the range
        {1000, longRange, DragBarTarget::end},   // after it
        {1000, noEnd, DragBarTarget::start},     // no end knob: never the end
        {700, noEnd, DragBarTarget::move},       {578, longRange, DragBarTarget::start},
        {742, longRange, DragBarTarget::end},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pickDayBarTarget(c.x, kWidth, c.range), c.target) << c.x;
}

TEST(DayBarMinute, SnapsAndKeepsEachTargetInItsBounds)
{
    struct Case {
        DragBarTarget target;
        double x;
        DayBarRange range;
        double grabOffset;
        int minute;
    };
    const DayBarRange range{.start = 600, .end = 720};
    const DayBarRange freeStart{.start = 600, .end = 720, .startFree = true};
    // A moved range keeps its length: 1400 - 30 asks for 1370, but 120 minutes must fit before
    // 1440, so the start stops at 1320. For the range 1438 to 1440 the end's lower bound would be
    // 1443, and the day's end wins over the five-minute gap.
    const Case cases[] = {
        {DragBarTarget::start, 602, range, 0, 600},
        {DragBarTarget::start, 603, range, 0, 605},
        {DragBarTarget::start, 1000, range, 0, 715}, // 5 minutes before the end
        {DragBarTarget::start, 1000, freeStart, 0, 1000},
        {DragBarTarget::start, 2000, freeStart, 0, 1435},
        {DragBarTarget::start, -50, range, 0, 0},
        {DragBarTarget::end, 500, range, 0, 605}, // 5 minutes after the start
        {DragBarTarget::end, 1500, range, 0, 1440},
        {DragBarTarget::end, 1000, {.start = 1438, .end = 1440}, 0, 1440},
        {DragBarTarget::move, 760, range, 60, 700},
        {DragBarTarget::move, 1400, range, 30, 1320}, // the end stops at 24:00
        {DragBarTarget::move, 10, range, 30, 0},      // the start at 0:00
        {DragBarTarget::move, 662, range, 59.6, 600}, // the grab offset is rounded with the minute
        {DragBarTarget::move, 700, {.start = 0, .end = 1440}, 100, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dayBarMinuteFor(c.target, c.x, kWidth, c.range, c.grabOffset), c.minute)
            << static_cast<int>(c.target) << " at " << c.x;
    EXPECT_EQ(dayBarMinuteAt(720, 300), 1440) << "beyond the bar is its end";
    EXPECT_EQ(dayBarMinuteAt(150, 300), 720);
}

TEST(DayBarStep, MovesByFiveMinutesWithinTheSameBounds)
{
    const DayBarRange range{.start = 600, .end = 720};
    EXPECT_EQ(dayBarStepped(DragBarTarget::start, range, 1), 605);
    EXPECT_EQ(dayBarStepped(DragBarTarget::start, range, -2), 590);
    // The end already stands at the shortest allowed length, so a step back leaves it in place.
    EXPECT_EQ(dayBarStepped(DragBarTarget::end, {.start = 600, .end = 605}, -1), 605);
    EXPECT_EQ(dayBarStepped(DragBarTarget::move, {.start = 1380, .end = 1440}, 1), 1380);
    EXPECT_EQ(dayBarStepped(DragBarTarget::start, {.start = 602, .end = 720}, 1), 605) << "onto the 5-minute grid";
}

TEST(DayBarGeometry, KeepsTheBandAndKnobsOnTheBar)
{
    // One minute is about 0.2 pixels on this bar.
    const DayBarGeometry shortRange = dayBarGeometry(300, 600, 601);
    EXPECT_EQ(shortRange.bandWidth, 6) << "a range shorter than 6 pixels still shows 6";
    // Centred on 300, the 14 pixel end knob would reach 7 pixels past the bar, so it is pushed
    // left to 286.
    const DayBarGeometry toMidnight = dayBarGeometry(300, 1200, 1440);
    EXPECT_EQ(toMidnight.endKnobLeft, 300 - 14) << "flush with the right edge";
    EXPECT_EQ(toMidnight.bandLeft + toMidnight.bandWidth, 300);
    const DayBarGeometry fromMidnight = dayBarGeometry(300, 0, 60);
    EXPECT_EQ(fromMidnight.startKnobLeft, 0);
    EXPECT_EQ(dayBarGeometry(300, 720, 900).startKnobLeft, 150 - 10);
    // An empty range at midnight starts at pixel 300; its 6 pixel band has to shift back to 294.
    EXPECT_EQ(dayBarGeometry(300, 1440, 1440).bandLeft, 294) << "kept on the bar";
}

} // namespace
} // namespace velto
