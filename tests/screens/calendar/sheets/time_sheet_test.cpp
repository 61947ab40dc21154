/*
 * Tests the time sheet as a user meets it: cards for start and end, wheels, duration pills, the
 * day bar and the notice about a corrected end. Each test opens the sheet, edits through a widget
 * or its signal, and checks both the sheet and the range the awaited call returns. Keys that end
 * in -on or -off carry the highlight state, so finding a widget by such a key also proves how it
 * is shown.
 */
#include "calendar_sheet_fixture.h"
#include "models/local_time.h"
#include "screens/calendar/sheets/correction_notice.h"
#include "screens/calendar/sheets/soft_pill.h"
#include "screens/calendar/sheets/time_card.h"
#include "screens/calendar/sheets/time_card_box.h"
#include "screens/calendar/sheets/time_sheet.h"
#include "support/gui/awaited.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/time/day_bar.h"
#include "widgets/time/draggable_day_bar.h"
#include "widgets/time/time_wheels.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QDate kDay(2025, 3, 12);

class TimeSheetTest : public test::CalendarSheetTest
{
protected:
    [[nodiscard]] test::Awaited<TimeRange> open(std::optional<QTime> start, std::optional<QTime> end,
                                                bool focusEnd = false)
    {
        test::Awaited<TimeRange> picked(showTimeSheet(m_page, kDay, kDay, start, end, focusEnd));
        settle();
        // The sheet exists only once the call above has run and events have settled, so it is
        // looked up here. The caller keeps the returned object to see how the sheet ended.
        m_sheet = m_window->findChild<TimeSheet *>();
        return picked;
    }

    void turnWheelTo(int minute)
    {
        // Sends the signal a turned wheel would send, which tests the sheet's answer to it without
        // playing the gesture.
        Q_EMIT m_sheet->wheels()->changed(minute);
        settle();
    }

    [[nodiscard]] std::optional<QString> notice() const { return m_sheet->noticeBox()->notice(); }

    TimeSheet *m_sheet = nullptr;
};

TEST_F(TimeSheetTest, OpenedWithoutTimesItProposesTheNextHourAndHighlightsOneHour)
{
    const test::Awaited<TimeRange> picked = open(std::nullopt, std::nullopt);
    ASSERT_NE(m_sheet, nullptr);
    EXPECT_NE(test::findByKey(m_window.get(), u"time-card-시작-on"_s), nullptr) << "the start is edited";
    EXPECT_NE(test::findByKey(m_window.get(), u"time-card-끝-off"_s), nullptr);
    EXPECT_NE(test::findByKey(m_window.get(), u"duration-1시간-on"_s), nullptr);
    EXPECT_NE(test::findByKey(m_window.get(), u"duration-30분-off"_s), nullptr);
    // The wheels count minutes of the day and show the edited side, here the proposed start of
    // 15:00, or 900.
    EXPECT_EQ(m_sheet->wheels()->value(), 15 * 60);

    tap(m_sheet->header()->confirmButton());
    ASSERT_TRUE(picked.hasEnded());
    ASSERT_TRUE(picked.value().has_value());
    EXPECT_EQ(picked.value()->start, QDateTime(kDay, QTime(15, 0)));
    EXPECT_EQ(picked.value()->end, QDateTime(kDay, QTime(16, 0)));
}

TEST_F(TimeSheetTest, TheCardsShowTheDialAndAnnounceTheWholeTime)
{
    // Midnight of the same day lies before 15:05, so the end becomes 16:05, which the twelve-hour
    // dial shows as 4:05.
    const test::Awaited<TimeRange> picked = open(QTime(15, 5), QTime(0, 0), true);
    auto *start = test::findByKey<TimeCardBox>(m_window.get(), u"time-card-시작-off"_s);
    auto *end = test::findByKey<TimeCardBox>(m_window.get(), u"time-card-끝-on"_s);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->clockText(), u"3:05"_s);
    EXPECT_EQ(start->accessibleName(), u"시작 시간 오후 3시 5분"_s);
    EXPECT_EQ(end->clockText(), u"4:05"_s) << "an end before the start became the start plus an hour";

    // Tapping a card makes its side the edited one, so its key changes from -off to -on and the
    // wheels move to 905 minutes.
    tap(start);
    EXPECT_NE(test::findByKey(m_window.get(), u"time-card-시작-on"_s), nullptr);
    EXPECT_EQ(m_sheet->wheels()->value(), 15 * 60 + 5) << "the wheels show the edited end";

    // The first two cases are the edges of the twelve-hour clock: minute 0 is 오전 12시 and minute
    // 750 is 오후 12시 30분, so neither is announced as hour 0.
    for (const auto &[minute, announced] :
         std::vector<std::pair<int, QString>>{{0, u"시작 시간 오전 12시 0분"_s},
                                              {12 * 60 + 30, u"시작 시간 오후 12시 30분"_s},
                                              {9 * 60 + 45, u"시작 시간 오전 9시 45분"_s}})
        EXPECT_EQ(timeCardAnnouncement(u"시작"_s, minute), announced);
}

TEST_F(TimeSheetTest, APresetPastMidnightNotesTheNextDayAndHidesTheEndHandle)
{
    const test::Awaited<TimeRange> picked = open(QTime(22, 0), QTime(23, 0));
    tap(test::findByKey(m_window.get(), u"duration-3시간-off"_s));
    EXPECT_NE(test::findByKey(m_window.get(), u"duration-3시간-on"_s), nullptr);
    EXPECT_NE(test::findByKey(m_window.get(), u"duration-1시간-off"_s), nullptr);
    EXPECT_EQ(m_sheet->dayBar()->range().end, 1440);
    // Asks whether the handle would show inside the sheet, whatever the visibility of the window
    // around it.
    EXPECT_FALSE(test::findByKey(m_window.get(), u"bar-end-handle"_s)->isVisibleTo(m_sheet));

    tap(m_sheet->header()->confirmButton());
    ASSERT_TRUE(picked.value().has_value());
    // The bar stops at 1440, but the confirmed range keeps the real end: 22:00 plus three hours is
    // 1:00 on the next day.
    EXPECT_EQ(picked.value()->end, localWallClock(kDay.addDays(1), QTime(1, 0)));
}

TEST_F(TimeSheetTest, TheCorrectionNoticeClearsTwoSecondsAfterTheLatestNotice)
{
    const test::Awaited<TimeRange> picked = open(QTime(10, 0), QTime(12, 0), true);
    // 9:00 lies before the 10:00 start, so the end is corrected to 11:00 and the notice appears.
    turnWheelTo(9 * 60);
    EXPECT_EQ(notice(), kEndMovedNotice);
    EXPECT_EQ(m_sheet->state().range.end, QDateTime(kDay, QTime(11, 0)));
    EXPECT_NE(test::findByKey(m_window.get(), u"duration-2시간-off"_s), nullptr) << "an end edit clears the preset";

    advance(1500ms);
    // 9:30 is still before the start, so this is a new correction, 1.5 seconds after the first
    // one.
    turnWheelTo(9 * 60 + 30);
    EXPECT_EQ(notice(), kEndMovedNotice) << "a second correction";
    // Now 3 seconds have passed since the first notice but only 1.5 since the second; a timer that
    // was not restarted would have cleared the text already.
    advance(1500ms);
    EXPECT_EQ(notice(), kEndMovedNotice) << "its own two seconds are not over";
    // 14:00 is a valid end and brings no notice. The 600 ms that follow make 2.1 seconds since the
    // second correction, so the text goes; had this edit restarted the timer, it would still be
    // there.
    turnWheelTo(14 * 60);
    advance(600ms);
    EXPECT_EQ(notice(), std::nullopt) << "an edit without a notice does not keep the old one";
}

TEST_F(TimeSheetTest, GrabbingTheBarsEndEditsTheEndAndCancellingGivesNothing)
{
    const test::Awaited<TimeRange> picked = open(QTime(10, 0), QTime(11, 0));
    // Stands for grabbing the bar's end handle: the sheet has to switch its edited side from the
    // start to the end.
    Q_EMIT m_sheet->dayBar()->targetTaken(DragBarTarget::end);
    settle();
    EXPECT_NE(test::findByKey(m_window.get(), u"time-card-끝-on"_s), nullptr);
    tap(m_sheet->header()->cancelButton());
    ASSERT_TRUE(picked.hasEnded());
    EXPECT_EQ(picked.value(), std::nullopt);
}

} // namespace
} // namespace velto
