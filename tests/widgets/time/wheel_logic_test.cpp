/*
 * Checks the arithmetic that links a minute of the day to rows on the wheels: snapping and
 * wrapping, splitting into rows and joining them again, the shortest way to a new row, and each
 * row's text and look. Hour and minute rows may be any integer, and their place on the dial is the
 * floor modulo by 12. The value 7200 recurs as a base because it is 600 full turns, so adding it
 * leaves the place unchanged.
 */
#include "widgets/time/wheel_logic.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(WheelSnap, RoundsHalvesAwayFromZeroAndWrapsIntoTheDay)
{
    // Wrapping comes after snapping: 1439 first becomes 1440 and then 0, and 2885 is two days and
    // 5 minutes.
    const std::pair<int, int> cases[] = {
        {0, 0},     {720, 720}, {1439, 0}, {1437, 1435}, {-10, 1430},         {7, 5},     {8, 10},   {2, 0}, {3, 5},
        {-3, 1435}, {-2, 0},    {1440, 0}, {1442, 0},    {1443, 1445 - 1440}, {-1440, 0}, {2885, 5},
    };
    for (const auto &[value, snapped] : cases)
        EXPECT_EQ(snapToWheelMinute(value), snapped) << value;
}

TEST(WheelRows, OfASnappedMinute)
{
    struct Case {
        int minute;
        WheelRows rows;
    };
    // Hour row 0 is 1 o'clock and row 11 is 12, so midnight and noon both have hour row 11 and
    // differ only in the half-day.
    const Case cases[] = {
        {0, {0, 11, 0}},     // 오전 12:00
        {60, {0, 0, 0}},     // 오전 1:00
        {715, {0, 10, 11}},  // 오전 11:55
        {720, {1, 11, 0}},   // 오후 12:00
        {725, {1, 11, 1}},   // 오후 12:05
        {1430, {1, 10, 10}}, // 오후 11:50
        {1435, {1, 10, 11}}, // 오후 11:55
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wheelRowsOf(c.minute), c.rows) << c.minute;
        // Joining the rows must give back the same minute even when hour and minute are 600 turns
        // further on.
        EXPECT_EQ(minuteOfWheels(c.rows.halfDay, 7200 + c.rows.hour, 7200 + c.rows.minute), c.minute) << c.minute;
    }
}

TEST(WheelRows, TurningTheHourPastTwelve)
{
    // 12 to 1 in the morning; 11 to 12 in the afternoon is noon.
    EXPECT_EQ(minuteOfWheels(0, 7200 + 0, 7200), 60);
    EXPECT_EQ(minuteOfWheels(1, 7200 + 11, 7200), 720);
    // Row -1 is place 11, which is 12 o'clock, and row -12 is place 0, which is minute 00.
    EXPECT_EQ(minuteOfWheels(1, -1, -12), 720) << "any row index stands for its place on the dial";
}

TEST(ShortestRoll, TurnsAtMostHalfATurn)
{
    struct Case {
        int current;
        int target;
        int row;
    };
    // Row 7211 is at place 11. The target 1 is 10 back or 2 forward, so the result is 7213. At
    // exactly half a turn the sign of target minus place decides the direction.
    const Case cases[] = {
        {7211, 1, 7213},                   // 55 → 05 forward over 00
        {7210, 11, 7211}, {7200, 6, 7206}, // +6 stays
        {7206, 0, 7200},                   // -6 stays
        {7200, 7, 7195},                   // +7 is -5
        {7207, 0, 7212},                   // -7 is +5
        {7205, 5, 7205},  {-1, 0, 0},      // floor modulo for a negative row
    };
    for (const Case &c : cases)
        EXPECT_EQ(shortestRoll(c.current, c.target), c.row) << c.current << " to " << c.target;
}

TEST(WheelRowTexts, LoopOverTwelveRows)
{
    EXPECT_EQ(halfDayRowText(0), u"오전"_s);
    EXPECT_EQ(halfDayRowText(1), u"오후"_s);
    EXPECT_EQ(hourRowText(7211), u"12"_s);
    EXPECT_EQ(hourRowText(7200), u"1"_s);
    EXPECT_EQ(minuteRowText(7201), u"05"_s);
    EXPECT_EQ(minuteRowText(7211), u"55"_s);
    EXPECT_EQ(minuteRowText(-1), u"55"_s);
}

TEST(WheelRowLook, FadesAndShrinksWithDistance)
{
    struct Case {
        double distance;
        bool selected;
        double opacity;
        double size;
    };
    // Each row of distance takes 0.38 off the opacity and 3.2 off the size, down to 0.16 and 17.6.
    // At 3 rows the opacity would be 1 - 1.14, below zero, without that floor. Exactly 0.5 no
    // longer counts as selected.
    const Case cases[] = {
        {0, true, 1, 24},         {0.49, true, 1 - 0.38 * 0.49, 24 - 3.2 * 0.49},
        {0.5, false, 0.81, 22.4}, {-1, false, 0.62, 20.8},
        {2, false, 0.24, 17.6},   {3, false, 0.16, 17.6},
    };
    for (const Case &c : cases) {
        const WheelRowLook look = wheelRowLook(c.distance);
        EXPECT_EQ(look.selected, c.selected) << c.distance;
        EXPECT_NEAR(look.opacity, c.opacity, 1e-12) << c.distance;
        EXPECT_NEAR(look.fontSize, c.size, 1e-12) << c.distance;
    }
}

} // namespace
} // namespace velto
