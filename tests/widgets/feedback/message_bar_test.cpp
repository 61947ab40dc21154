/*
 * Exercises the message bar of a window: how long a message stays, what replacing and queueing do
 * to it, where its bubble sits and whether it stands out from what lies under it. Tests move time
 * by advancing the fixture's clock, so they can look at the last millisecond before a message goes
 * and at the one that ends it. The background tests put up a page of one colour and grab the
 * window, either to measure pixels or to save a picture.
 */
#include "models/luminance.h"
#include "support/gui/render_look.h"
#include "support/gui/screen_fixture.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/message_bubble.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A page of one colour, as a chat room's chosen background is.
class ColouredPage : public Page
{
public:
    explicit ColouredPage(QColor colour) : m_colour(colour) {}

protected:
    // Fills the whole page with exactly the given colour, so a test can measure contrast against
    // it without sampling the page.
    void paintBackground(QPainter &painter) override { painter.fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// The bar under test is the one on the window.
class MessageBarTest : public test::ScreenTest
{
protected:
    MessageBarTest() { showPage(); }
};

TEST_F(MessageBarTest, AMessageStaysForItsDurationThenGoes)
{
    m_messages->show(u"사진 3장을 담았어요"_s, 2s);
    EXPECT_EQ(m_messages->currentText(), u"사진 3장을 담았어요"_s);
    EXPECT_TRUE(m_messages->bubble()->isVisible());
    EXPECT_EQ(m_messages->bubble()->accessibleName(), u"사진 3장을 담았어요"_s);
    advance(1999ms);
    EXPECT_EQ(m_messages->currentText(), u"사진 3장을 담았어요"_s);
    advance(1ms);
    EXPECT_TRUE(m_messages->currentText().isEmpty());
    EXPECT_FALSE(m_messages->bubble()->isVisible());

    m_messages->show(u"곧 연결될 예정이에요"_s);
    advance(MessageBar::defaultDuration - 1ms);
    EXPECT_FALSE(m_messages->currentText().isEmpty()) << "four seconds unless said otherwise";
    advance(1ms);
    EXPECT_TRUE(m_messages->currentText().isEmpty());
}

TEST_F(MessageBarTest, ShowReplacesTheMessageOnScreenAndRestartsTheTime)
{
    m_messages->show(u"첫째"_s, 2s);
    advance(1500ms);
    m_messages->show(u"둘째"_s, 2s);
    EXPECT_EQ(m_messages->currentText(), u"둘째"_s);
    EXPECT_EQ(m_messages->waitingCount(), 0) << "the first is not shown again";
    // The first message would have ended 500 ms into the second one's time. Now 3000 ms have
    // passed since the first and 1500 ms since the second, which still has 500 ms to go.
    advance(1500ms);
    EXPECT_EQ(m_messages->currentText(), u"둘째"_s) << "the first one's time does not end the second";
    advance(500ms);
    EXPECT_TRUE(m_messages->currentText().isEmpty());
}

TEST_F(MessageBarTest, QueuedMessagesWaitForTheOneOnScreen)
{
    m_messages->show(u"시작했어요"_s, 2s);
    m_messages->enqueue(u"약속을 2곳에 보냈어요"_s);
    m_messages->enqueue(u"셋째"_s, 1s);
    EXPECT_EQ(m_messages->currentText(), u"시작했어요"_s);
    // The message on screen is not counted, only the two behind it.
    EXPECT_EQ(m_messages->waitingCount(), 2);
    advance(2s);
    EXPECT_EQ(m_messages->currentText(), u"약속을 2곳에 보냈어요"_s);
    m_messages->hideCurrent();
    EXPECT_EQ(m_messages->currentText(), u"셋째"_s) << "taking one away brings the next";
    // This message was queued with 1 s and still appeared after more than 2 s of waiting: its time
    // starts when it comes on screen, not when it is queued.
    advance(1s);
    EXPECT_TRUE(m_messages->currentText().isEmpty());

    m_messages->enqueue(u"혼자"_s);
    EXPECT_EQ(m_messages->currentText(), u"혼자"_s) << "nothing on screen: shown at once";
}

TEST_F(MessageBarTest, TheBubbleIsCentredAtTheBottomAtMostFiveHundredSixtyWideAndClearOfABottomBar)
{
    m_messages->show(u"메시지"_s);
    const QRect wide = m_messages->bubble()->geometry();
    EXPECT_EQ(wide.width(), MessageBubble::maxWidth);
    EXPECT_EQ(wide.center().x(), m_window->rect().center().x());
    EXPECT_EQ(wide.bottom(), m_window->height() - 1 - MessageBubble::margin);

    m_window->resize(400, 800);
    test::settleEvents();
    EXPECT_EQ(m_messages->bubble()->width(), 400 - 2 * MessageBubble::margin);

    auto *bottomBar = new QWidget(m_window.get());
    bottomBar->setGeometry(0, 736, 400, 64);
    bottomBar->show();
    m_messages->keepAbove(bottomBar);
    // The bottom bar starts at row 736, so 735 is the last free row above it and the margin is
    // counted from there.
    EXPECT_EQ(m_messages->bubble()->geometry().bottom(), 735 - MessageBubble::margin);
    delete bottomBar;
    // One pixel more makes the window lay itself out again after the bottom bar is deleted. At a
    // height of 801 the last row is 800.
    m_window->resize(400, 801);
    test::settleEvents();
    EXPECT_EQ(m_messages->bubble()->geometry().bottom(), 800 - MessageBubble::margin)
        << "back down once the bar is gone";
}

TEST_F(MessageBarTest, EveryWidgetFindsTheBarOfTheViewAroundIt)
{
    // Two levels below the window, so the search has to climb past a parent that has no bar of its
    // own.
    auto *inner = new QWidget(new QWidget(m_window.get()));
    EXPECT_EQ(MessageBar::of(inner), m_messages);
    EXPECT_EQ(MessageBar::of(m_window.get()), m_messages);
    const QWidget elsewhere;
    EXPECT_EQ(MessageBar::of(&elsewhere), nullptr);
}

TEST_F(MessageBarTest, TheBubbleStandsApartFromAnyBackgroundUnderIt)
{
    for (const AppTheme &look : {lightTheme(), darkTheme()}) {
        const QColor fill = look.colorScheme.onSurface;
        // The last colour is the bubble's own fill, the hardest case: the fill then has no
        // contrast at all and only a rim can set the bubble apart.
        for (const QColor &under : {QColor(Qt::black), QColor(Qt::white), QColor(0x1b, 0x23, 0x33), fill}) {
            show(new ColouredPage(under), kNarrowWindow, look);
            m_messages->show(u"1명을 초대했어요"_s);
            settle();
            const QImage picture = m_window->grab().toImage();
            const QRect bubble = m_messages->bubble()->geometry();
            // The bubble's outer pixels, along its left edge and its top: its rim or its fill.
            double edge = 0;
            // Looks at four pixels inwards from the middle of the left edge and of the top, away
            // from the corners, and keeps the strongest contrast. One clear line of rim is enough,
            // wherever it lies within those four.
            for (int in = 0; in < 4; ++in) {
                for (const QPoint at :
                     {QPoint(bubble.left() + in, bubble.center().y()), QPoint(bubble.center().x(), bubble.top() + in)})
                    edge = std::max(edge, contrastRatio(picture.pixelColor(at), under));
            }
            EXPECT_GE(edge, 3.0) << "over " << under.name().toStdString() << " in the look with ink "
                                 << fill.name().toStdString();
        }
    }
}

// Over a chat room's background as dark as the light look's message, and as light as the dark
// look's: "message-bar-over-dark-<look>" and "message-bar-over-light-<look>" in the renders folder.
TEST_F(MessageBarTest, RendersOverBackgroundsLikeItself)
{
    for (const auto &[name, under] : {std::pair{u"message-bar-over-dark"_s, QColor(0x1b, 0x23, 0x33)},
                                      std::pair{u"message-bar-over-light"_s, QColor(0xf4, 0xf1, 0xec)}}) {
        // Nothing is asserted here: the lambda draws the window for the look it is handed, and the
        // pictures are there to be looked at.
        test::saveRenders(name, [&](const test::RenderLook &look) {
            show(new ColouredPage(under), look.size, look.theme());
            m_messages->show(u"1명을 초대했어요"_s);
            settle();
            return m_window->grab().toImage();
        });
    }
}

} // namespace
} // namespace velto
