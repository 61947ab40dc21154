/*
 * Checks that controls which normally glide or roll arrive at their end state within the very call
 * that changes them when motion is reduced. The setting is held by the fixture for the whole of
 * each test.
 */
#include "support/gui/reduced_motion.h"
#include "widget_fixture.h"
#include "widgets/pills/category_pill.h"
#include "widgets/time/time_wheel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Nothing advances the animation clock here: what moves at all must be at its end at once.
class ReducedMotionTest : public test::WidgetTest
{
protected:
    // As a member it is in force before a test body creates its first control.
    test::ReducedMotion m_reducedMotion;
};

TEST_F(ReducedMotionTest, AControlThatGlidesTakesItsNewLookAtOnce)
{
    const QColor teal(Qt::darkCyan);
    auto *pill = show(new CategoryPill(u"일상"_s, teal, false, false));
    pill->setSelected(true);
    EXPECT_EQ(pill->shownStyle(), CategoryPillStyle::resolve(lightTheme(), teal, false, true));
}

TEST_F(ReducedMotionTest, AWheelStandsAtItsNewRowAtOnceAndSaysItHasStopped)
{
    auto *wheel = show(new TimeWheel(
        u"분"_s, 12, [](int row) { return QString::number(row * 5); }, 2));
    // The spy has to be connected before rollTo, which emits rollEnded before it returns. No event
    // loop runs between the call and the checks.
    QSignalSpy ended(wheel, &TimeWheel::rollEnded);
    wheel->rollTo(7);
    EXPECT_EQ(wheel->position(), 7);
    EXPECT_FALSE(wheel->isRolling());
    EXPECT_EQ(ended.size(), 1);
}

} // namespace
} // namespace velto
