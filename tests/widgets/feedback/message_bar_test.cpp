#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/message_bubble.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class MessageBarTest : public ::testing::Test
{
protected:
    test::ReducedMotion m_reducedMotion;
    MessageBarTest()
    {
        m_window.resize(1280, 720);
        m_window.show();
    }

    void advance(std::chrono::milliseconds span)
    {
        m_scheduler.advance(span);
        test::settleEvents();
    }

    test::VirtualScheduler m_scheduler;
    QWidget m_window;
    MessageBar *m_bar = new MessageBar(m_scheduler, &m_window);
};

TEST_F(MessageBarTest, AMessageStaysForItsDurationThenGoes)
{
    m_bar->show(u"사진 3장을 담았어요"_s, 2s);
    EXPECT_EQ(m_bar->currentText(), u"사진 3장을 담았어요"_s);
    EXPECT_TRUE(m_bar->bubble()->isVisible());
    EXPECT_EQ(m_bar->bubble()->accessibleName(), u"사진 3장을 담았어요"_s);
    advance(1999ms);
    EXPECT_EQ(m_bar->currentText(), u"사진 3장을 담았어요"_s);
    advance(1ms);
    EXPECT_TRUE(m_bar->currentText().isEmpty());
    EXPECT_FALSE(m_bar->bubble()->isVisible());

    m_bar->show(u"곧 연결될 예정이에요"_s);
    advance(MessageBar::defaultDuration - 1ms);
    EXPECT_FALSE(m_bar->currentText().isEmpty()) << "four seconds unless said otherwise";
    advance(1ms);
    EXPECT_TRUE(m_bar->currentText().isEmpty());
}

TEST_F(MessageBarTest, ShowReplacesTheMessageOnScreenAndRestartsTheTime)
{
    m_bar->show(u"첫째"_s, 2s);
    advance(1500ms);
    m_bar->show(u"둘째"_s, 2s);
    EXPECT_EQ(m_bar->currentText(), u"둘째"_s);
    EXPECT_EQ(m_bar->waitingCount(), 0) << "the first is not shown again";
    advance(1500ms);
    EXPECT_EQ(m_bar->currentText(), u"둘째"_s) << "the first one's time does not end the second";
    advance(500ms);
    EXPECT_TRUE(m_bar->currentText().isEmpty());
}

TEST_F(MessageBarTest, QueuedMessagesWaitForTheOneOnScreen)
{
    m_bar->show(u"시작했어요"_s, 2s);
    m_bar->enqueue(u"약속을 2곳에 보냈어요"_s);
    m_bar->enqueue(u"셋째"_s, 1s);
    EXPECT_EQ(m_bar->currentText(), u"시작했어요"_s);
    EXPECT_EQ(m_bar->waitingCount(), 2);
    advance(2s);
    EXPECT_EQ(m_bar->currentText(), u"약속을 2곳에 보냈어요"_s);
    m_bar->hideCurrent();
    EXPECT_EQ(m_bar->currentText(), u"셋째"_s) << "taking one away brings the next";
    advance(1s);
    EXPECT_TRUE(m_bar->currentText().isEmpty());

    m_bar->enqueue(u"혼자"_s);
    EXPECT_EQ(m_bar->currentText(), u"혼자"_s) << "nothing on screen: shown at once";
}

TEST_F(MessageBarTest, TheBubbleIsCentredAtTheBottomAtMostFiveHundredSixtyWideAndClearOfABottomBar)
{
    m_bar->show(u"메시지"_s);
    const QRect wide = m_bar->bubble()->geometry();
    EXPECT_EQ(wide.width(), MessageBubble::maxWidth);
    EXPECT_EQ(wide.center().x(), m_window.rect().center().x());
    EXPECT_EQ(wide.bottom(), m_window.height() - 1 - MessageBubble::margin);

    m_window.resize(400, 800);
    test::settleEvents();
    EXPECT_EQ(m_bar->bubble()->width(), 400 - 2 * MessageBubble::margin);

    auto *bottomBar = new QWidget(&m_window);
    bottomBar->setGeometry(0, 736, 400, 64);
    bottomBar->show();
    m_bar->keepAbove(bottomBar);
    EXPECT_EQ(m_bar->bubble()->geometry().bottom(), 735 - MessageBubble::margin);
    delete bottomBar;
    m_window.resize(400, 801);
    test::settleEvents();
    EXPECT_EQ(m_bar->bubble()->geometry().bottom(), 800 - MessageBubble::margin) << "back down once the bar is gone";
}

TEST_F(MessageBarTest, EveryWidgetFindsTheBarOfTheViewAroundIt)
{
    auto *inner = new QWidget(new QWidget(&m_window));
    EXPECT_EQ(MessageBar::of(inner), m_bar);
    EXPECT_EQ(MessageBar::of(&m_window), m_bar);
    const QWidget elsewhere;
    EXPECT_EQ(MessageBar::of(&elsewhere), nullptr);
}

} // namespace
} // namespace velto
