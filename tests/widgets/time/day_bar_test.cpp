/*
 * Drives the draggable day bar with mouse, wheel and key events and checks what it reports and how
 * it is drawn. The fixture plays the owner: each reported minute goes into a log and is written
 * back with setRange, so later events in a test act on the updated range. A report of the target
 * comes before the minutes that belong to it. Time comes from the fixture's clock, which a test
 * advances by hand to look into the middle of a glide.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/time/day_bar.h"
#include "widgets/time/draggable_day_bar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The bar as its owner uses it: every reported minute is applied and the bar shown anew.
class DayBarTest : public test::WidgetTest
{
protected:
    DraggableDayBar *showBar(DayBarRange range)
    {
        auto *bar = new DraggableDayBar(range);
        // At this width a pixel is a minute, so pointer positions in the tests read as times.
        bar->setFixedWidth(1440);
        show(bar);
        // Passing bar as the context object makes Qt drop the connection when the bar is
        // destroyed, so no lambda runs with a dangling bar.
        QObject::connect(bar, &DraggableDayBar::targetTaken, bar,
                         [this](DragBarTarget target) { m_log.append(static_cast<int>(target)); });
        QObject::connect(bar, &DraggableDayBar::startChanged, bar, [this, bar](int start) {
            // The offsets 1000, 3000 and 5000 cannot be confused, since a minute of the day is at
            // most 1440: starts end at 2440, below the first end value.
            m_log.append(1000 + start);
            DayBarRange next = bar->range();
            next.start = start;
            bar->setRange(next);
        });
        QObject::connect(bar, &DraggableDayBar::endChanged, bar, [this, bar](int end) {
            m_log.append(3000 + end);
            DayBarRange next = bar->range();
            next.end = end;
            bar->setRange(next);
        });
        QObject::connect(bar, &DraggableDayBar::moved, bar, [this, bar](int start) {
            m_log.append(5000 + start);
            DayBarRange next = bar->range();
            // The end must be worked out before the start is overwritten, because the length is
            // read from the old pair. Moving 600–720 to 700 gives 700 + 120 = 820; in the other
            // order it would give 700 + 20 = 720.
            next.end = start + (next.end - next.start);
            next.start = start;
            bar->setRange(next);
        });
        return bar;
    }

    [[nodiscard]] static QWidget *area(const DraggableDayBar *bar)
    {
        // Lookup is by object name and yields null if no child carries it; the first test asserts
        // that the name exists.
        return bar->findChild<QWidget *>(u"day-bar-drag"_s);
    }

    // What the bar reported: targets as 0 start, 1 end, 2 move; minutes as 1000 + start,
    // 3000 + end, 5000 + moved start.
    QList<int> m_log;
};

TEST_F(DayBarTest, ThePointerAreaAndTheEndKnobCarryTheirKeys)
{
    auto *bar = showBar({.start = 600, .end = 720});
    ASSERT_NE(area(bar), nullptr);
    EXPECT_EQ(area(bar)->geometry(), QRect(0, 0, 1440, 34));
    const auto *knob = bar->findChild<QWidget *>(u"bar-end-handle"_s);
    ASSERT_NE(knob, nullptr);
    EXPECT_TRUE(knob->isVisible());
    EXPECT_EQ(knob->geometry(), QRect(720 - 7, 6 + 3, 14, 14));
    bar->setRange({.start = 600, .end = 720, .showEndHandle = false});
    EXPECT_FALSE(knob->isVisible());
}

TEST_F(DayBarTest, ATapSetsTheNearerEndToTheTappedTime)
{
    auto *bar = showBar({.start = 600, .end = 720});
    // 301 lies before the range, so the start is taken, and the minute snaps to 300.
    QTest::mouseClick(area(bar), Qt::LeftButton, {}, QPoint(301, 20));
    EXPECT_EQ(m_log, (QList<int>{0, 1000 + 300}));
    m_log.clear();
    // The first tap was applied, so the range is now 300–720 and 1003 lies after its end.
    QTest::mouseClick(area(bar), Qt::LeftButton, {}, QPoint(1003, 20));
    EXPECT_EQ(m_log, (QList<int>{1, 3000 + 1005}));
    m_log.clear();
    // Inside the band, far from both knobs: the same start again.
    QTest::mouseClick(area(bar), Qt::LeftButton, {}, QPoint(600, 20));
    // The range is 300–1005 by now. A tap inside the band still reports the move, but the start
    // stays where it was.
    EXPECT_EQ(m_log, (QList<int>{2, 5000 + 300}));
    EXPECT_EQ(bar->picked(), std::nullopt);
}

TEST_F(DayBarTest, ADragTakesHoldWhereThePointerWentDown)
{
    auto *bar = showBar({.start = 600, .end = 720});
    QWidget *pointer = area(bar);
    // The press is 60 pixels right of the start at 600; that distance is the grab offset for the
    // rest of the drag.
    QTest::mousePress(pointer, Qt::LeftButton, {}, QPoint(660, 20));
    EXPECT_TRUE(m_log.isEmpty()) << "a press alone takes nothing yet";
    // One pixel beyond Qt's drag distance is needed for the press to turn into a drag.
    QTest::mouseMove(pointer, QPoint(660 + QApplication::startDragDistance() + 1, 20));
    ASSERT_FALSE(m_log.isEmpty());
    EXPECT_EQ(m_log.first(), 2);
    QTest::mouseMove(pointer, QPoint(760, 20));
    EXPECT_EQ(m_log.last(), 5000 + 700) << "the grab offset counts from the press";
    EXPECT_EQ(bar->picked(), DragBarTarget::move);
    EXPECT_FALSE(bar->bar()->animates()) << "the knobs follow the pointer at once";
    // The clock has not been advanced, so the band can stand at 700 only if the drag skips the
    // glide.
    EXPECT_EQ(bar->bar()->shownGeometry().bandLeft, 700);
    // The pointer asks for a start of 1439 - 60 = 1379, but the 120 minute range has to stop at
    // 1320.
    QTest::mouseMove(pointer, QPoint(1439, 20));
    QTest::mouseRelease(pointer, Qt::LeftButton, {}, QPoint(1439, 20));
    EXPECT_EQ(bar->range().end, 1440) << "stopped when the end reached 24:00";
    EXPECT_EQ(bar->picked(), std::nullopt);
    EXPECT_TRUE(bar->bar()->animates());
}

TEST_F(DayBarTest, DraggingTheEndStopsFiveMinutesAfterTheStart)
{
    auto *bar = showBar({.start = 600, .end = 720});
    QWidget *pointer = area(bar);
    QTest::mousePress(pointer, Qt::LeftButton, {}, QPoint(720, 20));
    QTest::mouseMove(pointer, QPoint(650, 20));
    QTest::mouseMove(pointer, QPoint(100, 20));
    QTest::mouseRelease(pointer, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(bar->range(), (DayBarRange{.start = 600, .end = 605}));
}

TEST_F(DayBarTest, AnUpOrDownDragIsNeitherADragNorATap)
{
    auto *bar = showBar({.start = 600, .end = 720});
    QWidget *pointer = area(bar);
    // The pointer goes 28 pixels down and 2 across, so the gesture is mostly vertical and must not
    // change the time, not even as a tap on release.
    QTest::mousePress(pointer, Qt::LeftButton, {}, QPoint(300, 5));
    QTest::mouseMove(pointer, QPoint(302, 33));
    QTest::mouseRelease(pointer, Qt::LeftButton, {}, QPoint(302, 33));
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(DayBarTest, TheMouseWheelAndArrowKeysMoveByFiveMinutes)
{
    auto *bar = showBar({.start = 600, .end = 720});
    QWidget *pointer = area(bar);
    // The pointer is over the start knob, so the wheel moves the start; a notch of -1 makes it
    // later.
    test::Pointer().turnWheel(pointer, -1, QPoint(600, 20));
    EXPECT_EQ(m_log, (QList<int>{0, 1000 + 605}));
    m_log.clear();
    // Key events need the focus. With Shift the arrow acts on the end, 720 to 715, and leaves the
    // start at 605.
    pointer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pointer, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(m_log, (QList<int>{1, 3000 + 715}));
}

TEST_F(DayBarTest, AChangeFromElsewhereGlidesIn180Milliseconds)
{
    auto *bar = showBar({.start = 600, .end = 720});
    bar->setRange({.start = 900, .end = 1020});
    // 64 milliseconds is well inside the glide, so the band must be strictly between the old and
    // new place; advancing by the full glide afterwards is sure to finish it.
    m_clock.advance(std::chrono::milliseconds(64));
    const double during = bar->bar()->shownGeometry().bandLeft;
    EXPECT_GT(during, 600);
    EXPECT_LT(during, 900);
    m_clock.advance(DayBar::glide);
    EXPECT_EQ(bar->bar()->shownGeometry().bandLeft, 900);
    EXPECT_EQ(bar->findChild<QWidget *>(u"bar-end-handle"_s)->x(), 1020 - 7);
}

} // namespace
} // namespace velto
