/*
 * Drives a SlideSwitcher on a virtual clock, so that a slide can be stopped halfway without real
 * waiting. Each switchTo brings in a new view: current() is the one coming in, and leaving() the
 * one going out while a slide runs. A hidden switcher, or one without an earlier view, places the
 * new view at once.
 */
#include "screens/calendar/screen/slide_switcher.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"
#include "widgets/motion/reduced_motion.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

[[nodiscard]] QWidget *viewOfHeight(int height)
{
    auto *view = new QWidget;
    view->setMinimumHeight(height);
    return view;
}

class SlideSwitcherTest : public ::testing::Test
{
protected:
    SlideSwitcherTest() { m_switcher.resize(300, 200); }

    // Declared before the switcher, which is built with a reference to it; members are destroyed
    // in reverse order, so the clock outlives its user.
    test::VirtualScheduler m_scheduler;
    SlideSwitcher m_switcher{m_scheduler};
};

TEST_F(SlideSwitcherTest, TheFirstViewAndAnyWhileHiddenAppearAtOnce)
{
    m_switcher.switchTo(u"view-me"_s, viewOfHeight(100), 1);
    EXPECT_EQ(m_switcher.leaving(), nullptr);
    // A QPointer turns null when its widget is destroyed, which the test can see only after
    // pending events have run.
    const QPointer<QWidget> first = m_switcher.current();
    m_switcher.switchTo(u"view-friend-a"_s, viewOfHeight(100), 1);
    EXPECT_EQ(m_switcher.leaving(), nullptr) << "nobody sees a hidden switcher slide";
    const QWidget *second = m_switcher.current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->geometry(), m_switcher.rect());
    test::settleEvents();
    EXPECT_TRUE(first.isNull()) << "the view that left is gone";
}

TEST_F(SlideSwitcherTest, IsAsTallAsTheViewItShows)
{
    m_switcher.switchTo(u"view-me"_s, viewOfHeight(420), 1);
    EXPECT_EQ(m_switcher.minimumSizeHint().height(), 420);
    m_switcher.switchTo(u"view-friend-a"_s, viewOfHeight(180), -1);
    EXPECT_EQ(m_switcher.minimumSizeHint().height(), 180);
}

TEST_F(SlideSwitcherTest, SlidesOnTheSchedulersClockAndEndsOnTime)
{
    m_switcher.show();
    m_switcher.switchTo(u"view-me"_s, viewOfHeight(100), 1);
    m_switcher.switchTo(u"view-friend-a"_s, viewOfHeight(100), -1);
    ASSERT_NE(m_switcher.leaving(), nullptr);
    EXPECT_EQ(m_switcher.current()->x(), -300) << "from the left, out of sight at first";
    m_scheduler.advance(SlideSwitcher::duration / 2);
    // Only the bounds are checked, so the test does not depend on the easing of the slide.
    const int halfway = m_switcher.current()->x();
    EXPECT_GT(halfway, -300);
    EXPECT_LT(halfway, 0);
    EXPECT_GT(m_switcher.leaving()->x(), 0) << "the old view leaves to the right";
    m_scheduler.advance(SlideSwitcher::duration / 2);
    EXPECT_EQ(m_switcher.leaving(), nullptr);
    EXPECT_EQ(m_switcher.current()->x(), 0);
}

} // namespace
} // namespace velto
