/*
 * Tests the rules behind the time sheet without a window. TimeSheetState::open settles the first
 * range, the edited end and the preset length; wheel turns, bar drags and duration picks then
 * change that state. After an edit the end has to lie after the start, and where it would not, it
 * becomes the start plus one hour.
 */
#include "models/local_time.h"
#include "screens/calendar/sheets/time_sheet_state.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 3, 12);

[[nodiscard]] QDateTime at(const QDate &date, int hour, int minute = 0)
{
    return localWallClock(date, QTime(hour, minute));
}

[[nodiscard]] TimeSheetState opened(QTime start, QTime end, bool focusEnd = false)
{
    // Passing a fixed time as now keeps the tests independent of the machine's clock.
    return TimeSheetState::open(kDay, kDay, start, end, focusEnd, at(kDay, 14, 20));
}

struct OpeningCase {
    const char *what;
    std::optional<QTime> start;
    std::optional<QTime> end;
    QDateTime now;
    QDateTime expectedStart;
    QDateTime expectedEnd;
    // Length in minutes of the preset that matches the range exactly, or empty when none does.
    std::optional<int> preset;
};

class TimeSheetOpeningTest : public ::testing::TestWithParam<OpeningCase>
{
};

TEST_P(TimeSheetOpeningTest, StartsFromTheGivenTimesOrTheNextFullHour)
{
    const OpeningCase &c = GetParam();
    const TimeSheetState state = TimeSheetState::open(kDay, kDay, c.start, c.end, true, c.now);
    EXPECT_EQ(state.range.start, c.expectedStart) << c.what;
    EXPECT_EQ(state.range.end, c.expectedEnd) << c.what;
    EXPECT_EQ(state.preset, c.preset) << c.what;
    EXPECT_TRUE(state.editingEnd);
}

// Without both times the range starts at the next full hour and lasts 60 minutes: 14:20 gives
// 15:00 to 16:00. At 23:10 the next hour wraps to 0:00 of the same date, not of the following day.
// An end at or before the start is replaced by the start plus an hour, which may cross midnight:
// 23:30 gives 0:30 on the next day. A length of 45 minutes matches no preset, while 120 does.
INSTANTIATE_TEST_SUITE_P(
    Openings, TimeSheetOpeningTest,
    ::testing::Values(
        OpeningCase{"no times at 14:20", {}, {}, at(kDay, 14, 20), at(kDay, 15), at(kDay, 16), 60},
        OpeningCase{
            "no times at 23:10: midnight of the same day", {}, {}, at(kDay, 23, 10), at(kDay, 0), at(kDay, 1), 60},
        OpeningCase{"only a start is not enough", QTime(9, 0), {}, at(kDay, 14, 20), at(kDay, 15), at(kDay, 16), 60},
        OpeningCase{"an end not after the start", QTime(22, 0), QTime(1, 0), at(kDay, 8), at(kDay, 22), at(kDay, 23),
                    60},
        OpeningCase{"an equal end", QTime(23, 30), QTime(23, 30), at(kDay, 8), at(kDay, 23, 30),
                    at(kDay.addDays(1), 0, 30), 60},
        OpeningCase{"three quarters of an hour", QTime(9, 0), QTime(9, 45), at(kDay, 8), at(kDay, 9), at(kDay, 9, 45),
                    std::nullopt},
        OpeningCase{"two hours", QTime(9, 0), QTime(11, 0), at(kDay, 8), at(kDay, 9), at(kDay, 11), 120}));

TEST(TimeSheetStateTest, APresetRunsIntoTheNextDayAndTheBarEndsAtMidnightWithoutItsHandle)
{
    TimeSheetState state = opened(QTime(22, 0), QTime(23, 0));
    state.pickDuration(180);
    EXPECT_EQ(state.range.end, at(kDay.addDays(1), 1));
    EXPECT_EQ(state.preset, 180);
    // The bar covers a single day in minutes, so the range from 22:00 to 1:00 is cut to 1320
    // through 1440, and the end handle is hidden because the real end is not on this bar.
    const DayBarRange bar = state.barRange();
    EXPECT_EQ(bar.start, 22 * 60);
    EXPECT_EQ(bar.end, 1440);
    EXPECT_FALSE(bar.showEndHandle);
    EXPECT_TRUE(bar.startFree) << "with a preset the start may go up to 23:55";
}

TEST(TimeSheetStateTest, TheEndTurnedBeforeTheStartBecomesTheStartPlusAnHourWithANotice)
{
    TimeSheetState state = opened(QTime(10, 0), QTime(12, 0), true);
    ASSERT_EQ(state.preset, 120);
    // The end is being edited, so the wheel sets it. 9:00 lies before the 10:00 start, which gives
    // 11:00 and a notice; 13:00 below is taken as it is.
    EXPECT_EQ(state.turnWheel(9 * 60), kEndMovedNotice);
    EXPECT_EQ(state.range.end, at(kDay, 11));
    EXPECT_EQ(state.preset, std::nullopt) << "an end edit clears the preset";
    EXPECT_EQ(state.turnWheel(13 * 60), std::nullopt);
    EXPECT_EQ(state.range.end, at(kDay, 13));
}

TEST(TimeSheetStateTest, MovingTheStartKeepsTheLengthOnlyWhileAPresetIsChosen)
{
    // One hour matches a preset, so both the wheel and the start handle carry the end along and
    // keep the 60 minutes.
    TimeSheetState preset = opened(QTime(10, 0), QTime(11, 0));
    EXPECT_EQ(preset.turnWheel(12 * 60), std::nullopt);
    EXPECT_EQ(preset.range.end, at(kDay, 13));
    preset.dragStart(14 * 60);
    EXPECT_EQ(preset.range.end, at(kDay, 15));

    // An hour and three quarters is no preset. The end therefore stays at 11:45 until the start
    // passes it; a start at 12:00 pushes it to 13:00.
    TimeSheetState free = opened(QTime(10, 0), QTime(11, 45));
    ASSERT_EQ(free.preset, std::nullopt);
    EXPECT_EQ(free.turnWheel(11 * 60), std::nullopt);
    EXPECT_EQ(free.range.end, at(kDay, 11, 45)) << "an end after the new start stays";
    EXPECT_EQ(free.turnWheel(12 * 60), kEndMovedNotice);
    EXPECT_EQ(free.range.end, at(kDay, 13));
    // The new start equals the end of 13:00, and an equal end is not after the start, so it moves
    // to 14:00.
    free.dragStart(13 * 60);
    EXPECT_EQ(free.range.end, at(kDay, 14)) << "the bar's start handle moves the end too, silently";
}

TEST(TimeSheetStateTest, TheBarsEndAndRangeDragsAndWhatTheyTake)
{
    TimeSheetState state = opened(QTime(10, 0), QTime(11, 0));
    state.dragEnd(12 * 60);
    EXPECT_EQ(state.range.end, at(kDay, 12));
    EXPECT_EQ(state.preset, std::nullopt);
    // The argument is the new start. The two hours are kept here although dragging the end has
    // just cleared the preset.
    state.dragRange(15 * 60);
    EXPECT_EQ(state.range.start, at(kDay, 15));
    EXPECT_EQ(state.range.end, at(kDay, 17)) << "a moved range keeps its length";

    state.take(DragBarTarget::end);
    EXPECT_TRUE(state.editingEnd);
    // The edited minute follows the side in use: the end at 17:00 gives 1020.
    EXPECT_EQ(state.editedMinute(), 17 * 60);
    state.take(DragBarTarget::move);
    EXPECT_FALSE(state.editingEnd) << "a grab of the whole range edits the start";
}

} // namespace
} // namespace velto
