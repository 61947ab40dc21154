/*
 * Checks the shape, width, text and transitions of a chat bubble built from a spec. Geometry is
 * checked through the reported look as well as through painted pixels. A changed spec passes
 * through intermediate looks, which the test clock steps through, until it equals the look
 * computed for that spec.
 */
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/chat/chat_text_bubble.h"

#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class ChatTextBubbleTest : public test::WidgetTest
{
protected:
    static ChatTextBubbleSpec spec(const QString &text, bool mine)
    {
        // Fields left out here, such as the maximum width and the border, keep the spec's
        // defaults.
        return {.text = text, .background = QColor(Qt::darkBlue), .textColor = Qt::white, .mine = mine};
    }
};

TEST_F(ChatTextBubbleTest, TheSmallCornerIsOnTheSendersSide)
{
    auto *mine = show(new ChatTextBubble(spec(u"안녕"_s, true)));
    // The third radius is the bottom right corner and the fourth the bottom left, so the 4 changes
    // place with the sender.
    EXPECT_EQ(mine->shownLook().corners, (CornerRadii{18, 18, 4, 18}));
    // Two pixels in from the bottom right corner: filled for a small corner.
    EXPECT_EQ(colorAt(mine, {mine->width() - 2.5, mine->height() - 2.5}), QColor(Qt::darkBlue));
    // With radius 18 the point is 15.5 px from the arc's centre both ways, about 21.9 px in all,
    // so it lies outside the curve. With radius 4 it is 1.5 px both ways, about 2.1 px, and so
    // inside.
    EXPECT_NE(colorAt(mine, {2.5, mine->height() - 2.5}), QColor(Qt::darkBlue));
    delete mine;
    auto *theirs = show(new ChatTextBubble(spec(u"안녕"_s, false)));
    EXPECT_EQ(theirs->shownLook().corners, (CornerRadii{18, 18, 18, 4}));
    EXPECT_EQ(colorAt(theirs, {2.5, theirs->height() - 2.5}), QColor(Qt::darkBlue));
}

TEST_F(ChatTextBubbleTest, WithoutAWidthItTakesAtMostTwoThirdsOfTheWindow)
{
    m_window->resize(1000, 600);
    auto *bubble = new ChatTextBubble(spec(QString(400, u'가'), false));
    bubble->setParent(m_window.get());
    bubble->resize(bubble->sizeHint());
    m_window->show();
    test::settleEvents();
    EXPECT_DOUBLE_EQ(bubble->maxWidth(), 680);
    EXPECT_LE(bubble->sizeHint().width(), 680);
    // The lower bound shows that the long text fills the width it may have instead of wrapping
    // early.
    EXPECT_GT(bubble->sizeHint().width(), 600);
    EXPECT_GT(bubble->sizeHint().height(), 100) << "wrapped over several lines";
    // A width in the spec takes the place of the window's share. This bubble has no parent, so the
    // test has to delete it.
    auto *narrow = new ChatTextBubble({.text = QString(400, u'가'), .maxWidth = 200.0});
    EXPECT_LE(narrow->sizeHint().width(), 200);
    delete narrow;
}

TEST_F(ChatTextBubbleTest, ShowsMarkupAsPlainText)
{
    const QString markup = u"<b>굵게</b>"_s;
    ChatTextBubbleSpec plain = spec(markup, false);
    // 300 px leaves room for the text on one line, which the width check below relies on.
    plain.maxWidth = 300;
    auto *bubble = show(new ChatTextBubble(plain));
    QFont font = lightTheme().font(lightTheme().textTheme.bodyMedium);
    // The tags are measured as ordinary characters. Had they been read as markup, two syllables
    // would remain and the bubble would be far narrower.
    EXPECT_NEAR(bubble->sizeHint().width(), QFontMetricsF(font).horizontalAdvance(markup) + 28, 1.5);
    EXPECT_EQ(bubble->accessibleName(), markup);
}

TEST_F(ChatTextBubbleTest, ABorderAndAChangeOfLookGlideIn200Milliseconds)
{
    auto *bubble = show(new ChatTextBubble(spec(u"안녕"_s, false)));
    // Without a border the colour is fully transparent, which gives the later glide a start to
    // fade in from.
    EXPECT_EQ(bubble->shownLook().border.alpha(), 0);
    // The side changes together with the border, so the bottom left radius has to travel from 4 to
    // 18.
    ChatTextBubbleSpec bordered = spec(u"안녕"_s, true);
    bordered.bordered = true;
    bordered.background = Qt::white;
    bubble->setSpec(bordered);
    m_clock.advance(std::chrono::milliseconds(80));
    const ChatBubbleLook during = bubble->shownLook();
    EXPECT_GT(during.corners.bottomLeft, 4);
    EXPECT_LT(during.corners.bottomLeft, 18);
    // Comes on top of the 80 ms already gone, so the glide is over and the looks can be compared
    // exactly.
    m_clock.advance(ChatTextBubble::glide);
    EXPECT_EQ(bubble->shownLook(), bubble->lookFor(bordered));
    EXPECT_EQ(bubble->shownLook().border, withOpacity(lightTheme().colorScheme.onSurface, 0.08));
}

TEST_F(ChatTextBubbleTest, ARightClickIsALongPress)
{
    auto *bubble = show(new ChatTextBubble(spec(u"안녕"_s, false)));
    QSignalSpy pressed(bubble, &ChatTextBubble::longPressed);
    // The menu key and a right click both reach a widget as a context menu event, so one is sent
    // directly.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), bubble->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(bubble, &menu);
    EXPECT_EQ(pressed.size(), 1);
}

} // namespace
} // namespace velto
