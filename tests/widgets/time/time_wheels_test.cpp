/*
 * Turns the three time wheels for half-day, hour and minute by mouse wheel, drag, click, key and
 * setValue, and checks the shown time and the reported minute. A user's turn emits changed with a
 * minute of the day, whereas a value set by the owner rolls the wheels silently. Rolls run on the
 * fixture's clock, so a test has to settle before it reads the final rows. Looping wheels count
 * rows beyond one turn, which is why rows are compared with those read earlier.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/time/time_wheel.h"
#include "widgets/time/time_wheels.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class TimeWheelsTest : public test::WidgetTest
{
protected:
    VeltoTimeWheels *showWheels(int value)
    {
        auto *wheels = new VeltoTimeWheels(value);
        wheels->setFixedWidth(320);
        return show(wheels);
    }

    // Reads the time from the accessible descriptions of the wheels, so these tests also cover
    // what a screen reader is told.
    [[nodiscard]] static QString shown(const VeltoTimeWheels *wheels)
    {
        return wheels->halfDayWheel()->accessibleDescription() + u' ' + wheels->hourWheel()->accessibleDescription() +
               u':' + wheels->minuteWheel()->accessibleDescription();
    }

    // Notches of the mouse wheel towards the user, over the wheel: later rows.
    void turnDown(TimeWheel *wheel, int notches = 1) { m_pointer.turnWheel(wheel, -notches); }

    // The extra 32 milliseconds carry the clock past the end of a roll, so that its finish has
    // been handled too.
    void settle() { m_clock.advance(TimeWheel::rollTime + std::chrono::milliseconds(32)); }

    test::Pointer m_pointer;
};

TEST_F(TimeWheelsTest, ShowTheSnappedValue)
{
    // Snapping can cross midnight: 1439 rounds to 1440 and shows as 0, while 1437 rounds down to
    // 1435. -10 counts back from midnight to 1430.
    const std::pair<int, const char16_t *> cases[] = {
        {0, u"오전 12:00"},   {720, u"오후 12:00"}, {1439, u"오전 12:00"}, {1437, u"오후 11:55"},
        {-10, u"오후 11:50"}, {7, u"오전 12:05"},   {8, u"오전 12:10"},
    };
    for (const auto &[value, text] : cases) {
        auto *wheels = showWheels(value);
        EXPECT_EQ(shown(wheels), QString::fromUtf16(text)) << value;
        delete wheels;
    }
}

TEST_F(TimeWheelsTest, AUserTurnReportsTheMinuteOnAFiveMinuteStep)
{
    auto *wheels = showWheels(0);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    turnDown(wheels->hourWheel());
    settle();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 60) << "12 to 1 in the morning";
    EXPECT_EQ(shown(wheels), u"오전 1:00"_s);

    // The owner takes the reported value. The wheels already show it, so this adds no report and
    // the next turn starts from 60.
    wheels->setValue(60);
    turnDown(wheels->minuteWheel(), 3);
    settle();
    // One report for each row the middle passes, while the owner has not taken the first yet.
    ASSERT_EQ(changed.size(), 4);
    // The entry at 0 is the earlier hour turn; the three minute rows follow as 65, 70 and 75.
    EXPECT_EQ(changed[1][0].toInt(), 65);
    EXPECT_EQ(changed[3][0].toInt(), 75);
}

TEST_F(TimeWheelsTest, ElevenToTwelveInTheAfternoonIsNoon)
{
    // 1380 is 11 in the evening. The hour wheel moves on to 12 but the half-day wheel does not
    // follow, so the result is noon and not midnight.
    auto *wheels = showWheels(1380);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    turnDown(wheels->hourWheel());
    settle();
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last()[0].toInt(), 720);
}

TEST_F(TimeWheelsTest, ADragLandsOnAWholeRow)
{
    auto *wheels = showWheels(600);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    TimeWheel *minute = wheels->minuteWheel();
    const QPoint middle(minute->width() / 2, minute->height() / 2);
    QTest::mousePress(minute, Qt::LeftButton, {}, middle, 100);
    // Moving the pointer up pulls later rows into the middle, hence a value above 600 at the end.
    QTest::mouseMove(minute, middle - QPoint(0, 30), 100);
    QTest::mouseMove(minute, middle - QPoint(0, 70), 100);
    QTest::mouseRelease(minute, Qt::LeftButton, {}, middle - QPoint(0, 70), 100);
    settle();
    // position() can lie between two rows during a drag; equal to its rounded value, it rests
    // exactly on one.
    EXPECT_EQ(minute->position(), std::round(minute->position())) << "settled on a row";
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last()[0].toInt() % 5, 0);
    EXPECT_GT(changed.last()[0].toInt(), 600);
}

TEST_F(TimeWheelsTest, AFlickCarriesOnButADragThatStoodStillStaysWhereItWasLetGo)
{
    auto *wheels = showWheels(600);
    TimeWheel *minute = wheels->minuteWheel();
    const QPoint middle(minute->width() / 2, minute->height() / 2);
    const QPoint twoRowsUp = middle - QPoint(0, 2 * TimeWheel::rowHeight);

    const int flicked = minute->selectedRow();
    // Two rows in 80 milliseconds leave the wheel with speed at release, so it runs on past them.
    m_pointer.drag(minute, middle, twoRowsUp, std::chrono::milliseconds(80), 4);
    settle();
    EXPECT_GT(minute->selectedRow(), flicked + 2) << "carried past the two rows the pointer moved";

    const int held = minute->selectedRow();
    m_pointer.press(minute, middle);
    // The path and pace are those of the flick; only the wait of 100 milliseconds before the
    // release differs, and it must cancel the throw so that exactly two rows are turned.
    for (int step = 1; step <= 4; ++step)
        m_pointer.moveTo(middle + (twoRowsUp - middle) * step / 4, std::chrono::milliseconds(20));
    m_pointer.release(std::chrono::milliseconds(100));
    settle();
    EXPECT_EQ(minute->selectedRow(), held + 2);
}

TEST_F(TimeWheelsTest, ANewValueTurnsEachWheelTheShortWayWithoutReporting)
{
    auto *wheels = showWheels(715);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    const int minuteRow = wheels->minuteWheel()->selectedRow();
    const int hourRow = wheels->hourWheel()->selectedRow();
    wheels->setValue(725);
    // From 11:55 in the morning to 12:05 in the afternoon all three wheels have to turn, and
    // rolling() counts those still on their way.
    EXPECT_EQ(wheels->rolling(), 3);
    settle();
    EXPECT_EQ(wheels->minuteWheel()->selectedRow(), minuteRow + 2) << "55 → 00 → 05, not back by ten";
    EXPECT_EQ(wheels->hourWheel()->selectedRow(), hourRow + 1);
    EXPECT_EQ(wheels->halfDayWheel()->selectedRow(), 1);
    EXPECT_EQ(shown(wheels), u"오후 12:05"_s);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(wheels->rolling(), 0);

    // Reporting must resume once the count is back at 0: one minute row on from 725 is 730.
    turnDown(wheels->minuteWheel());
    settle();
    ASSERT_EQ(changed.size(), 1) << "turns report again once the wheels have stopped";
    EXPECT_EQ(changed[0][0].toInt(), 730);
}

TEST_F(TimeWheelsTest, AValueChangedMidTurnLeavesNoTurnCounted)
{
    auto *wheels = showWheels(600);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    wheels->setValue(630);
    // Each new value arrives 64 milliseconds into the roll before it, so running rolls are
    // replaced before they finish. A roll left in the count would keep rolling() above 0.
    m_clock.advance(std::chrono::milliseconds(64));
    wheels->setValue(700);
    m_clock.advance(std::chrono::milliseconds(64));
    wheels->setValue(845);
    settle();
    EXPECT_EQ(wheels->rolling(), 0);
    EXPECT_EQ(shown(wheels), u"오후 2:05"_s);
    EXPECT_TRUE(changed.isEmpty());
    // A real turn afterwards proves that the interrupted rolls have not left the wheels silent.
    turnDown(wheels->hourWheel());
    settle();
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(TimeWheelsTest, AValueThatSnapsToWhatIsShownChangesNothing)
{
    auto *wheels = showWheels(600);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    // 602 snaps to 600, which is already shown, so no roll may start.
    wheels->setValue(602);
    EXPECT_EQ(wheels->rolling(), 0);
    settle();
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(shown(wheels), u"오전 10:00"_s);
}

TEST_F(TimeWheelsTest, AClickOnARowTurnsItToTheMiddle)
{
    struct Case {
        const char *row;
        // Rows from the middle: the band is at 0.
        int offset;
        const char *shows;
    };
    const Case cases[] = {
        {"the next row", 1, "오전 11:00"},
        {"two rows up", -2, "오전 8:00"},
        {"the row in the band", 0, "오전 10:00"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.row);
        auto *wheels = showWheels(600);
        TimeWheel *hour = wheels->hourWheel();
        // Where the drum draws the row: its angle's sine, on a drum 2.6 times the view's height.
        const double radius = 2.6 * hour->height() / 2;
        // Rows are spaced along the drum's rim, so row height over radius is the angle of one row.
        // The sine projects it onto the flat view, where a row away from the middle lies closer to
        // it than offset * rowHeight.
        const double angle = each.offset * TimeWheel::rowHeight / radius;
        m_pointer.tap(hour, QPoint(hour->width() / 2, qRound(hour->height() / 2.0 + radius * std::sin(angle))));
        settle();
        EXPECT_EQ(shown(wheels), QString::fromUtf8(each.shows));
        delete wheels;
    }
}

TEST_F(TimeWheelsTest, TheArrowKeysTurnTheFocusedWheel)
{
    auto *wheels = showWheels(600);
    QSignalSpy changed(wheels, &VeltoTimeWheels::changed);
    TimeWheel *half = wheels->halfDayWheel();
    half->setFocus(Qt::TabFocusReason);
    QTest::keyClick(half, Qt::Key_Down);
    settle();
    ASSERT_EQ(changed.size(), 1);
    // Switching the half-day adds 720 minutes and keeps hour and minute: 600 becomes 1320.
    EXPECT_EQ(changed[0][0].toInt(), 1320);
    // Unlike the hour and minute wheels this one does not loop, so a key press at its last row
    // turns and reports nothing.
    QTest::keyClick(half, Qt::Key_Down);
    settle();
    EXPECT_EQ(changed.size(), 1) << "the half-day wheel has two rows";
}

} // namespace
} // namespace velto
