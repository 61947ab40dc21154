/*
 * Checks reactions from the gesture to the recorded call and back to what the room shows. A test
 * opens a room with openRoom, feeds reactions through the stream with the reactions helper, and
 * acts by drag, tap or key. Reacting adds to chat->reacted, while the pills follow the stream, so
 * the tests look at the two separately. The strip of buttons is 156 px wide, and an offset of 0
 * means closed and 156 fully open.
 */
#include "chat_room_fixture.h"
#include "screens/chat/input/chat_input_bar.h"
#include "screens/chat/room/message_row.h"
#include "widgets/gestures/reveal_swipe.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Reactions in the room: the swipe that reveals the buttons, the pills under a message, reacting
// and the dialog of who reacted how.
namespace velto {
namespace {

using namespace std::chrono_literals;
using test::at;

// The largest difference in any one of red, green and blue, from 0 to 255, with alpha left out.
// For (10, 20, 30) and (50, 25, 30) it is 40.
[[nodiscard]] int colorGap(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

class ChatReactions : public test::ChatRoomTest
{
protected:
    // A 1:1 room with a message of ben's (t1), one of mine (m1) and a deleted one of ben's (d1).
    void openRoom(const ChatRoomRequest &room = oneToOne())
    {
        open(room);
        ChatMessage gone = text(u"d1"_s, u"ben"_s, at(2026, 3, 7, 9, 2));
        gone.deleted = true;
        deliver({text(u"t1"_s, u"ben"_s, at(2026, 3, 7, 9), u"주말에 산책 갈래?"_s),
                 text(u"m1"_s, u"me"_s, at(2026, 3, 7, 9, 1), u"좋아"_s), gone});
    }

    // The room's reactions as their stream delivers them.
    void reactions(const QList<MessageReaction> &given)
    {
        // The one-to-one and the group room both go by the id room, so this key serves either.
        chat->reactions[u"room"_s].add(given);
        settle();
    }

    [[nodiscard]] RevealSwipe *swipeOf(const QString &id) const { return find<RevealSwipe>(u"swipe-"_s + id); }

    // Drags the message's bubble sideways by `dx` over `duration`.
    void dragBubble(const QString &id, int dx, std::chrono::milliseconds duration)
    {
        QWidget *bubble = find(u"bubble-"_s + id);
        ASSERT_NE(bubble, nullptr);
        // The drag starts 10 px inside the bubble at half its height. It may end outside: a dx of
        // -80 ends at x = -70.
        const QPoint from(10, bubble->height() / 2);
        m_pointer.drag(bubble, from, from + QPoint(dx, 0), duration);
        settle();
    }

    // The button of a kind in the message's strip.
    [[nodiscard]] QAbstractButton *stripButton(const QString &id, ReactionKind kind) const
    {
        // The button's name holds the kind but not the message, so the search has to start inside
        // this message's own strip.
        return swipeOf(id)->strip()->findChild<QAbstractButton *>(u"react-"_s + kind.name());
    }

    // Being visible is not enough: the strip must also stand flush at the left edge, as it does
    // once fully slid in.
    [[nodiscard]] bool stripShown(const QString &id) const
    {
        const QWidget *strip = swipeOf(id)->strip();
        return strip->isVisible() && strip->geometry().left() == 0;
    }
};

TEST_F(ChatReactions, ADragOpensTheStripPastHalfItsWidthOrOnAFastFling)
{
    openRoom();
    struct Case {
        int dx;
        std::chrono::milliseconds duration;
        double expected;
        const char *why;
    };
    // Half of 156 is 78, so a slow drag of 80 opens and one of 70 does not. Over 800 ms, 70 px is
    // 87.5 px/s; over 50 ms it is 1400 px/s, which opens the strip despite the short way.
    const Case cases[] = {{80, 800ms, 156, "past 78 px"},
                          {70, 800ms, 0, "short of 78 px and slow"},
                          {70, 50ms, 156, "short of 78 px but flung at 1400 px/s"},
                          {300, 800ms, 156, "past the strip: held at its width"},
                          {-80, 800ms, 0, "to the left from closed"}};
    for (const Case &c : cases) {
        // Closes what the last case left open, so that each drag counts from 0.
        swipeOf(u"t1"_s)->close();
        settle();
        dragBubble(u"t1"_s, c.dx, c.duration);
        EXPECT_EQ(swipeOf(u"t1"_s)->offset(), c.expected) << c.why;
        EXPECT_EQ(stripShown(u"t1"_s), c.expected > 0) << c.why;
    }
}

TEST_F(ChatReactions, TheOffsetStaysWithinTheStripWhileDragging)
{
    openRoom();
    QWidget *bubble = find(u"bubble-t1"_s);
    RevealSwipe *swipe = swipeOf(u"t1"_s);
    m_pointer.press(bubble, QPoint(10, 10));
    // Pressed at x = 10 and moved to 60, the block has gone 50 px.
    m_pointer.moveTo(QPoint(60, 10), 100ms);
    EXPECT_TRUE(swipe->isDragging());
    EXPECT_EQ(swipe->shownOffset(), 50) << "follows the pointer, immediately";
    // This adds 340 px to the 50, but the offset is held at 156 and the surplus is dropped. The
    // move back by 50 px therefore shows at once, as 156 - 50 = 106.
    m_pointer.moveTo(QPoint(400, 10), 100ms);
    EXPECT_EQ(swipe->shownOffset(), 156);
    m_pointer.moveTo(QPoint(350, 10), 100ms);
    EXPECT_EQ(swipe->shownOffset(), 106) << "each move counts from where the block is";
    m_pointer.release(300ms);
    settle();
    // Let go at 106, past the half of 78, the strip opens the rest of the way.
    EXPECT_EQ(swipe->offset(), 156);
}

TEST_F(ChatReactions, MyOwnAndDeletedMessagesDoNotSwipe)
{
    openRoom();
    for (const QString &id : {u"m1"_s, u"d1"_s}) {
        EXPECT_FALSE(swipeOf(id)->isSwipeable()) << id.toStdString();
        // 120 px is well past 78, so the same drag would open a message that can be swiped.
        dragBubble(id, 120, 800ms);
        EXPECT_EQ(swipeOf(id)->offset(), 0) << id.toStdString();
        EXPECT_FALSE(swipeOf(id)->strip()->isVisible()) << id.toStdString();
    }
    // Ben's message shows that the refusals above belong to those two messages and not to the
    // room.
    EXPECT_TRUE(swipeOf(u"t1"_s)->isSwipeable());
}

TEST_F(ChatReactions, AButtonOfTheStripReactsAsMeAndClosesIt)
{
    openRoom();
    reactions({{.messageId = u"t1"_s, .userId = u"me"_s, .kind = ReactionKind::like}});
    dragBubble(u"t1"_s, 100, 800ms);
    QAbstractButton *like = stripButton(u"t1"_s, ReactionKind::like);
    ASSERT_NE(like, nullptr);
    EXPECT_EQ(like->accessibleName(), u"좋아요 반응"_s);
    tap(stripButton(u"t1"_s, ReactionKind::heart));
    ASSERT_EQ(chat->reacted.size(), 1);
    EXPECT_EQ(chat->reacted[0].room, u"room"_s);
    EXPECT_EQ(chat->reacted[0].messageId, u"t1"_s);
    EXPECT_EQ(chat->reacted[0].kind, ReactionKind::heart);
    EXPECT_EQ(swipeOf(u"t1"_s)->offset(), 0);
    EXPECT_EQ(find(u"reaction-t1-like"_s)->accessibleName(), u"좋아요 1명"_s)
        << "nothing changes here until the stream says so";
}

TEST_F(ChatReactions, ATapOnTheRowOrAnywhereElseClosesTheStripWithoutPressingAnything)
{
    openRoom();
    dragBubble(u"t1"_s, 100, 800ms);
    // Makes sure the strip is open; otherwise an offset of 0 after the tap would prove nothing.
    ASSERT_EQ(swipeOf(u"t1"_s)->offset(), 156);
    tap(swipeOf(u"t1"_s));
    EXPECT_EQ(swipeOf(u"t1"_s)->offset(), 0) << "a tap on the row";
    EXPECT_FALSE(has(u"message-menu"_s));

    dragBubble(u"t1"_s, 100, 800ms);
    ASSERT_EQ(swipeOf(u"t1"_s)->offset(), 156);
    // My own message serves as the place elsewhere, and tapping it must not react either.
    tap(u"bubble-m1"_s);
    EXPECT_EQ(swipeOf(u"t1"_s)->offset(), 0) << "a tap elsewhere";
    EXPECT_TRUE(chat->reacted.isEmpty());
}

TEST_F(ChatReactions, TheKeyboardOpensTheStripMovesAmongItsButtonsAndClosesIt)
{
    openRoom();
    RevealSwipe *swipe = swipeOf(u"t1"_s);
    swipe->setFocus(Qt::TabFocusReason);
    QTest::keyClick(swipe, Qt::Key_Right);
    settle();
    EXPECT_EQ(swipe->offset(), 156);
    // Opening by key puts the focus on the first button, so a second Right moves on to heart.
    EXPECT_EQ(QApplication::focusWidget(), stripButton(u"t1"_s, ReactionKind::like));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), stripButton(u"t1"_s, ReactionKind::heart));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    ASSERT_EQ(chat->reacted.size(), 1);
    EXPECT_EQ(chat->reacted[0].kind, ReactionKind::heart);
    EXPECT_EQ(swipe->offset(), 0);
    EXPECT_EQ(QApplication::focusWidget(), swipe) << "the focus comes back from the closed strip";

    QTest::keyClick(swipe, Qt::Key_Right);
    // Escape is sent with no settling after Right, so it goes to whatever holds the focus as soon
    // as the strip starts to open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(swipe->offset(), 0);
    EXPECT_EQ(QApplication::focusWidget(), swipe);
    // Still the one heart from Space above: Escape closes without reacting.
    EXPECT_EQ(chat->reacted.size(), 1);

    QTest::keyClick(swipe, Qt::Key_Right);
    m_screen->composer()->field()->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(swipe->offset(), 0) << "the focus went elsewhere";
}

TEST_F(ChatReactions, PillsCountEachKindInOrderAndBorderMine)
{
    openRoom();
    // The check comes first in the list, yet its pill must stand after the like: the pills go by
    // kind, not by arrival. The two likes, one of them mine, share a pill that counts 2 and is
    // checked.
    reactions({{.messageId = u"t1"_s, .userId = u"ben"_s, .kind = ReactionKind::check},
               {.messageId = u"t1"_s, .userId = u"me"_s, .kind = ReactionKind::like},
               {.messageId = u"t1"_s, .userId = u"ana"_s, .kind = ReactionKind::like},
               {.messageId = u"d1"_s, .userId = u"me"_s, .kind = ReactionKind::like}});
    auto *like = find<QAbstractButton>(u"reaction-t1-like"_s);
    auto *check = find<QAbstractButton>(u"reaction-t1-check"_s);
    // Both pointers are used below, so the test stops here if either pill is missing.
    ASSERT_TRUE(like != nullptr && check != nullptr);
    EXPECT_FALSE(has(u"reaction-t1-heart"_s));
    EXPECT_LT(like->x(), check->x()) << "like before check";
    EXPECT_EQ(like->accessibleName(), u"좋아요 2명"_s);
    EXPECT_EQ(check->accessibleName(), u"확인했어요 1명"_s);
    EXPECT_TRUE(like->isChecked()) << "my kind";
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(like->height(), 26);
    EXPECT_FALSE(has(u"reaction-d1-like"_s)) << "a deleted message shows none";
    EXPECT_TRUE(has(u"pills-t1"_s)) << "the message's pills go by its id";
    EXPECT_FALSE(has(u"pills-m1"_s)) << "a message without reactions shows none";

    // My kind's pill: 1.6 px in my bubble colour; the other's 1 px of faint ink.
    const QImage shown = render(u"chat-reactions-pills"_s);
    // Reads the pixel in the middle of the pill's top edge. The position is in window coordinates,
    // so the image must have one pixel for each of the window's units.
    const auto edge = [&](QWidget *pill) {
        return shown.pixelColor(pill->mapTo(m_window.get(), QPoint(pill->width() / 2, 0)));
    };
    const QColor highlight = velto(m_screen).accent;
    // The colours are compared with a margin of 60 in a channel rather than for equality, and the
    // other pill must lie outside that margin.
    EXPECT_LT(colorGap(edge(like), highlight), 60);
    EXPECT_GT(colorGap(edge(check), highlight), 60);
}

TEST_F(ChatReactions, TappingAPillOnMyOwnMessageReactsAsMe)
{
    openRoom();
    reactions({{.messageId = u"m1"_s, .userId = u"ben"_s, .kind = ReactionKind::heart}});
    // My message has no swipe, but a pill someone else left there can still be tapped to join in
    // with the same kind.
    tap(u"reaction-m1-heart"_s);
    ASSERT_EQ(chat->reacted.size(), 1);
    EXPECT_EQ(chat->reacted[0].messageId, u"m1"_s);
    EXPECT_EQ(chat->reacted[0].kind, ReactionKind::heart);
}

TEST_F(ChatReactions, TheDialogNamesMeTheOtherMembersAndThoseWhoLeft)
{
    struct Case {
        ChatRoomRequest room;
        QStringList names;
    };
    // Both cases share these members, so any difference in the names comes from the kind of room.
    // The user gone is left out on purpose of the list, as someone who is no longer a member.
    chat->members = {GroupMember{.userId = u"me"_s, .nickname = u"나나"_s, .isMe = true},
                     GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s},
                     GroupMember{.userId = u"ben"_s, .nickname = u"벤벤"_s}};
    const Case cases[] = {{oneToOne(), {u"나"_s, u"벤"_s, u"알 수 없는 사람"_s}},
                          {group(), {u"나"_s, u"벤벤"_s, u"알 수 없는 사람"_s}}};
    for (const Case &c : cases) {
        openRoom(c.room);
        reactions({{.messageId = u"t1"_s, .userId = u"me"_s, .kind = ReactionKind::like},
                   {.messageId = u"t1"_s, .userId = u"ben"_s, .kind = ReactionKind::check},
                   {.messageId = u"t1"_s, .userId = u"gone"_s, .kind = ReactionKind::like}});
        // Opened from the like pill, the dialog also names ben, who reacted with check, so it
        // covers the message's reactions of every kind.
        rightClick(u"reaction-t1-like"_s);
        ASSERT_TRUE(has(u"reaction-dialog"_s));
        EXPECT_TRUE(chat->reacted.isEmpty()) << "a long press is no tap";
        QStringList names;
        // Names are fetched by user id, so this checks who is called what and not the order in the
        // dialog.
        for (const QString &id : {u"me"_s, u"ben"_s, u"gone"_s})
            names.append(find<TextView>(u"reaction-name-"_s + id)->text());
        EXPECT_EQ(names, c.names);
        tap(u"reaction-close"_s);
        EXPECT_FALSE(has(u"reaction-dialog"_s));
    }
}

TEST_F(ChatReactions, AnOpenStripStaysOpenWhenTheRoomIsShownAnew)
{
    openRoom();
    dragBubble(u"t1"_s, 100, 800ms);
    // A QPointer turns null when its widget is destroyed. If the row were rebuilt, the comparisons
    // below would fail, even if the new widget landed at the old address.
    const QPointer<RevealSwipe> swipe = swipeOf(u"t1"_s);
    const QPointer<QWidget> row = find(u"row-t1"_s);
    ASSERT_EQ(swipe->offset(), 156);
    reactions({{.messageId = u"t1"_s, .userId = u"ana"_s, .kind = ReactionKind::heart}});
    // The new delivery drops the deleted d1 and adds t2, so the list around the open row really
    // changes.
    deliver({text(u"t1"_s, u"ben"_s, at(2026, 3, 7, 9), u"주말에 산책 갈래?"_s),
             text(u"m1"_s, u"me"_s, at(2026, 3, 7, 9, 1), u"좋아"_s),
             text(u"t2"_s, u"ben"_s, at(2026, 3, 7, 9, 5), u"몇 시?"_s)});
    ASSERT_TRUE(has(u"reaction-t1-heart"_s)) << "the row shows the new reactions";
    EXPECT_EQ(find(u"row-t1"_s), row.data());
    EXPECT_EQ(swipeOf(u"t1"_s), swipe.data());
    EXPECT_EQ(swipe->offset(), 156);
    EXPECT_TRUE(stripShown(u"t1"_s));
}

TEST_F(ChatReactions, AFailedReactionSaysWhy)
{
    // Set before the tap, so that the reaction below is refused with this text.
    chat->reactRefusal = u"반응을 남기지 못했어요"_s;
    openRoom();
    reactions({{.messageId = u"t1"_s, .userId = u"ben"_s, .kind = ReactionKind::like}});
    tap(u"reaction-t1-like"_s);
    // The attempt is recorded even though it is refused, which shows that the tap did reach the
    // chat.
    EXPECT_EQ(chat->reacted.size(), 1);
    EXPECT_EQ(m_messages->currentText(), u"반응을 남기지 못했어요"_s);
    EXPECT_EQ(find(u"reaction-t1-like"_s)->accessibleName(), u"좋아요 1명"_s) << "as the stream last gave them";
}

} // namespace
} // namespace velto
