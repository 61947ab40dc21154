/*
 * Checks that a window stays hidden until its first frame is drawn or a time limit passes, without
 * waiting for real time. watch() hands the FirstFrameWatch a scheduler that only stores the delay
 * and the action, and a reporter that collects messages. Each test then calls frameDrawn() and
 * m_limitReached() in the order it wants to examine.
 */
#include "first_frame_watch.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::FirstFrameWatch;

// Holds the watch's scheduled action so the test decides when time is up.
class FirstFrameWatchTest : public testing::Test
{
protected:
    std::unique_ptr<FirstFrameWatch> watch()
    {
        return std::make_unique<FirstFrameWatch>(
            m_window, std::chrono::milliseconds(10000),
            [this](std::chrono::milliseconds delay, std::function<void()> action) {
                m_delay = delay;
                m_limitReached = std::move(action);
            },
            [this](const QString &message) { m_reports.append(message); });
    }

    QWidget m_window;
    std::chrono::milliseconds m_delay{0};
    std::function<void()> m_limitReached;
    QStringList m_reports;
};

TEST_F(FirstFrameWatchTest, ShowsTheWindowWithTheFirstFrameAndReportsNothing)
{
    auto watching = watch();
    EXPECT_EQ(m_delay, std::chrono::milliseconds(10000));
    EXPECT_FALSE(m_window.isVisible());
    watching->frameDrawn();
    EXPECT_TRUE(m_window.isVisible());
    // The scheduled action cannot be taken back, so it still runs after the frame and must then do
    // nothing.
    m_limitReached();
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(FirstFrameWatchTest, ReportsAStalledStartAndShowsTheWindowAnyway)
{
    auto watching = watch();
    m_limitReached();
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports.front().contains(u"stalled"_s));
    EXPECT_TRUE(m_window.isVisible());
    // A frame that arrives after the limit adds no second report.
    watching->frameDrawn();
    EXPECT_EQ(m_reports.size(), 1);
}

TEST_F(FirstFrameWatchTest, SaysNothingOnceTheWatchIsGone)
{
    watch().reset();
    // The stored action outlives the watch, so it has to notice that the watch is gone before
    // using it.
    m_limitReached();
    EXPECT_TRUE(m_reports.isEmpty());
    EXPECT_FALSE(m_window.isVisible());
}

} // namespace
