/*
 * Checks the switch between the schedule and the photos of a day as its user meets it: sizes and
 * colours, taps, the keyboard and the glide between modes. A tap leaves the mode as it is and is
 * only reported through modeChosen; the look changes when setMode is called. That change runs on
 * the fixture's m_clock, which stands still until a test advances it, so a glide can be examined
 * halfway. Colours are read back from single points of the widget and compared with the light
 * theme.
 */
#include "providers/calendar/calendar_state_providers.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/buttons/segment.h"
#include "widgets/marks/day_mode_toggle.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class DayModeToggleTest : public test::WidgetTest
{
protected:
    // Looks the segment up by its object name among the toggle's descendants. A renamed segment
    // gives nullptr, which the first test asserts against before the others rely on the names.
    [[nodiscard]] Segment *segment(const DayModeToggle *toggle, const QString &key) const
    {
        return toggle->findChild<Segment *>(key);
    }
};

TEST_F(DayModeToggleTest, TheSelectedSegmentShowsItsLabelTheOtherItsIconAlone)
{
    auto *toggle = show(new DayModeToggle(DayViewMode::photos));
    Segment *schedule = segment(toggle, u"mode-schedule"_s);
    Segment *photos = segment(toggle, u"mode-photos"_s);
    ASSERT_NE(schedule, nullptr);
    ASSERT_NE(photos, nullptr);
    // Without its label a segment is a square of 44 pixels, the width it must also return to once
    // the other one is selected.
    EXPECT_EQ(schedule->size(), QSize(44, 44));
    EXPECT_GT(photos->width(), 44 + 10) << "icon, gap and label";
    EXPECT_TRUE(photos->isChecked());
    EXPECT_FALSE(schedule->isChecked());
    EXPECT_EQ(photos->accessibleName(), u"사진 보기"_s);
    EXPECT_EQ(schedule->accessibleName(), u"일정 보기"_s);
    // The selected segment is a card on the panel-coloured track.
    EXPECT_EQ(colorAt(photos, {photos->width() / 2.0, 3}), lightTheme().cardColor);
    // Half a pixel inside x = 1 and midway down, this point lies in the thin strip of track left
    // of the first segment.
    EXPECT_EQ(colorAt(toggle, {1.5, toggle->height() / 2.0}), lightTheme().velto.panelFill);
}

TEST_F(DayModeToggleTest, ATapReportsItsModeAlsoWhenAlreadySelected)
{
    auto *toggle = show(new DayModeToggle(DayViewMode::schedule));
    QSignalSpy chosen(toggle, &DayModeToggle::modeChosen);
    // The schedule is already selected, and this click must still be reported: hence two signals
    // below, not one.
    QTest::mouseClick(segment(toggle, u"mode-schedule"_s), Qt::LeftButton);
    QTest::mouseClick(segment(toggle, u"mode-photos"_s), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].value<DayViewMode>(), DayViewMode::schedule);
    EXPECT_EQ(chosen[1][0].value<DayViewMode>(), DayViewMode::photos);
    EXPECT_EQ(toggle->mode(), DayViewMode::schedule) << "the owner sets the mode";
    EXPECT_TRUE(segment(toggle, u"mode-schedule"_s)->isChecked());
}

TEST_F(DayModeToggleTest, ANewModeGlidesOpenIn160Milliseconds)
{
    auto *toggle = show(new DayModeToggle(DayViewMode::schedule));
    Segment *photos = segment(toggle, u"mode-photos"_s);
    toggle->setMode(DayViewMode::photos);
    // 64 of the 160 ms are over, so the selection lies strictly between 0 and 1. The next step
    // brings the total to 164 ms, just past the end, where it must be exactly 1.
    m_clock.advance(std::chrono::milliseconds(64));
    EXPECT_GT(photos->selection(), 0);
    EXPECT_LT(photos->selection(), 1);
    m_clock.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(photos->selection(), 1);
    EXPECT_EQ(segment(toggle, u"mode-schedule"_s)->width(), 44);
    EXPECT_GT(photos->width(), 54);
}

TEST_F(DayModeToggleTest, TabReachesEachSegmentAndSpaceChoosesIt)
{
    auto *toggle = show(new DayModeToggle(DayViewMode::schedule));
    QSignalSpy chosen(toggle, &DayModeToggle::modeChosen);
    Segment *photos = segment(toggle, u"mode-photos"_s);
    // TabFocus alone means that a click does not move the focus here.
    EXPECT_EQ(photos->focusPolicy(), Qt::TabFocus);
    photos->setFocus(Qt::TabFocusReason);
    QTest::keyClick(photos, Qt::Key_Space);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<DayViewMode>(), DayViewMode::photos);
}

TEST_F(DayModeToggleTest, TheFocusRingShowsOnlyForFocusFromTheKeyboard)
{
    auto *toggle = show(new DayModeToggle(DayViewMode::schedule));
    Segment *schedule = segment(toggle, u"mode-schedule"_s);
    // One pixel below the top edge at mid-width, where the ring passes if it is drawn.
    const QPointF edge(schedule->width() / 2.0, 1);
    const QColor ring = lightTheme().velto.secondaryAccent;
    schedule->setFocus(Qt::ActiveWindowFocusReason);
    test::settleEvents();
    EXPECT_NE(colorAt(schedule, edge), ring);
    // Setting the focus on a widget that already has it sends no new focus event, so the Tab
    // reason would go unnoticed without this.
    schedule->clearFocus();
    schedule->setFocus(Qt::TabFocusReason);
    test::settleEvents();
    EXPECT_EQ(colorAt(schedule, edge), ring);
}

} // namespace
} // namespace velto
