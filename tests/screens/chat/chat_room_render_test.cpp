/*
 * Renders a chat room in each size and theme of the suite's looks, with enough checks around every
 * picture to show that the intended state was on screen. Most tests start from openGroup(), which
 * scripts the fakes and delivers the messages() list, then add reactions, a backdrop or an open
 * dialog before rendering. The tests refer to messages by the ids given in messages(), so an id,
 * sender or time changed there can alter what several pictures show. The one-to-one tests open
 * their own room and deliver their own or an adapted list.
 */
#include "base/app_paths.h"
#include "chat_room_fixture.h"
#include "data/sync_exception.h"
#include "providers/chat/chat_style_providers.h"
#include "screens/chat/input/chat_input_bar.h"
#include "screens/chat/room/room_backdrop.h"
#include "screens/chat/room/room_header.h"
#include "support/emoji_texts.h"
#include "support/long_texts.h"
#include "support/wait_for_task.h"
#include "widgets/gestures/reveal_swipe.h"
#include "widgets/scroll/scroll_pane.h"

#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Rooms with every kind of message, reactions, the menu and the reaction tray open and over a
// picture, wide and narrow, light and dark, for a person to look at.
namespace velto {
namespace {

using test::at;

// The parameter supplies the window size, the theme and the name suffix; everything else is the
// same for each look, so two pictures of one test differ only by these.
class ChatRoomRender : public test::ChatRoomTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    // The fakes are filled before open(), so that the room finds the pin, members and votes at its
    // first request; the messages follow through the stream.
    void openGroup()
    {
        chat->pinnedId = u"c2"_s;
        // Ana's read mark equals the time of t1, 9:00, so everything from t2 at 9:01 onwards is
        // later than it. Ben has no read mark at all. Message t3, sent by "me" at 9:05, is
        // therefore unread by both, which the test of unread people relies on.
        chat->members = {GroupMember{.userId = u"me"_s, .nickname = u"나"_s, .isMe = true},
                         GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s, .readAt = at(2026, 3, 6, 9)},
                         GroupMember{.userId = u"ben"_s, .nickname = test::longTexts::nickname}};
        // Three voters with one choice each: two on o1, "me" among them, and one on o2. Option o3
        // has no entry, so the poll also shows a choice without votes.
        PollResults votes;
        votes.results.insert(u"o1"_s,
                             PollOptionResult{.voteCount = 2, .mine = true, .voters = QStringList{u"me"_s, u"ana"_s}});
        votes.results.insert(u"o2"_s, PollOptionResult{.voteCount = 1, .voters = QStringList{u"ben"_s}});
        votes.voterTotal = 3;
        chat->pollAnswers.insert(u"v1"_s, votes);
        // The stored event runs from 19:00 to 21:00 on the day of both event cards, which run from
        // 18:00 to 20:00, so they overlap for one hour.
        test::waitForTask(memory.events.save(
            Event{.id = u"e"_s, .title = u"운동"_s, .startAt = at(2026, 3, 8, 19), .endAt = at(2026, 3, 8, 21)}));
        open(group(), GetParam().size, themeFor(GetParam()));
        deliver(messages());
    }

    // Oldest first, over 6 and 7 March, the second being the fixture's current day. The list pairs
    // short texts with very long ones, and has cards and plans both from "me" and from others,
    // since own and foreign messages can look different.
    [[nodiscard]] static QList<ChatMessage> messages()
    {
        // The body that text() fills in by default stays in place; only the flag marks the message
        // as deleted.
        ChatMessage deleted = text(u"d1"_s, u"ben"_s, at(2026, 3, 6, 9, 30));
        deleted.deleted = true;
        const auto plan = [](const QString &id, const QString &sender, const QDateTime &sent, QStringList accepted) {
            return ChatMessage{.id = id,
                               .senderId = sender,
                               .createdAt = sent,
                               .kind = MessageKind::plan,
                               .plan = PlanProposal{.title = u"한강 산책"_s,
                                                    .start = at(2026, 3, 9, 10),
                                                    .end = at(2026, 3, 9, 11, 30),
                                                    .acceptedBy = std::move(accepted)}};
        };
        const auto card = [](const QString &id, const QString &sender, const QDateTime &sent, const QString &title) {
            return ChatMessage{
                .id = id,
                .senderId = sender,
                .createdAt = sent,
                .kind = MessageKind::eventCard,
                .card = EventCard{
                    .title = title, .start = at(2026, 3, 8, 18), .end = at(2026, 3, 8, 20), .color = 0xFF5B8DEF}};
        };
        return {text(u"t1"_s, u"ana"_s, at(2026, 3, 6, 9), u"주말에 뭐 해?"_s),
                text(u"t2"_s, u"ana"_s, at(2026, 3, 6, 9, 1), test::longTexts::dayMemo()),
                text(u"t3"_s, u"me"_s, at(2026, 3, 6, 9, 5), u"아직 모르겠어. 같이 산책 갈래?"_s),
                text(u"t4"_s, u"me"_s, at(2026, 3, 6, 9, 6), test::longTexts::unbrokenTitle),
                deleted,
                card(u"c1"_s, u"ben"_s, at(2026, 3, 6, 10), test::longTexts::title),
                card(u"c2"_s, u"me"_s, at(2026, 3, 6, 10, 5), u"저녁 약속"_s),
                plan(u"p1"_s, u"ana"_s, at(2026, 3, 7, 8), {}),
                plan(u"p2"_s, u"me"_s, at(2026, 3, 7, 8, 30), {u"ana"_s, u"ben"_s}),
                text(u"t5"_s, u"ben"_s, at(2026, 3, 7, 12, 7), u"좋아!"_s),
                ChatMessage{
                    .id = u"v1"_s,
                    .senderId = u"ana"_s,
                    .createdAt = at(2026, 3, 7, 12, 10),
                    .kind = MessageKind::poll,
                    .poll = Poll{
                        .question = u"토요일 산책은 어디서 만날까? 편한 곳에 모두 골라 줘"_s,
                        .options = {{u"o1"_s, u"한강공원 입구"_s},
                                    {u"o2"_s, u"잠실 한강공원 3번 주차장 앞 편의점 옆 큰 나무 아래 벤치 근처에서 봐"_s},
                                    {u"o3"_s, u"카페"_s}},
                        .multi = true}}};
    }

    // The chat look with a picture of sky and sun behind the room, once it is decoded; null when
    // it did not come.
    RoomBackdrop *showPicture()
    {
        // The style below names only the file, while the picture itself is written to "photos" in
        // the app data folder. The room must already be open, because the backdrop is looked up
        // inside m_screen.
        QDir folder(appDataFolder());
        QImage picture(1600, 1000, QImage::Format_RGB32);
        {
            // The inner scope destroys the painter, and so ends the painting, before the image is
            // saved.
            QPainter painter(&picture);
            painter.fillRect(picture.rect(), QColor(0x6FA8DC));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xF6B26B));
            painter.drawEllipse(QPoint(800, 500), 120, 120);
        }
        if (!folder.mkpath(u"photos"_s) || !picture.save(folder.filePath(u"photos/chat_bg_1.jpg"_s)))
            return nullptr;
        container().notifier(chatStyleProvider).update(ChatStyle{.backgroundImage = u"chat_bg_1.jpg"_s});
        auto *backdrop = m_screen->findChild<RoomBackdrop *>(u"chat-bg-photo"_s);
        // The picture arrives some time after the style changes, so the wait goes on until it is
        // no longer null; a wait that runs out gives the caller null to assert on.
        return settleUntil([&] { return !backdrop->picture().isNull(); }) ? backdrop : nullptr;
    }

    // Reactions on several messages, mine among them, and one of a member who left.
    void addReactions()
    {
        const auto reaction = [](const QString &message, const QString &user, ReactionKind kind) {
            return MessageReaction{.messageId = message, .userId = user, .kind = kind};
        };
        // Message t1 gets all three kinds: like from two people, heart from one, and check from
        // "gone", who is not in the member list of openGroup(). On t5 "me" and Ana chose the same
        // kind, so a single heart entry stands for two people.
        chat->reactions[u"room"_s].add(
            {reaction(u"t1"_s, u"me"_s, ReactionKind::like), reaction(u"t1"_s, u"ben"_s, ReactionKind::like),
             reaction(u"t1"_s, u"ana"_s, ReactionKind::heart), reaction(u"t1"_s, u"gone"_s, ReactionKind::check),
             reaction(u"t3"_s, u"ana"_s, ReactionKind::check), reaction(u"t3"_s, u"ben"_s, ReactionKind::heart),
             reaction(u"p2"_s, u"ana"_s, ReactionKind::check), reaction(u"t5"_s, u"me"_s, ReactionKind::heart),
             reaction(u"t5"_s, u"ana"_s, ReactionKind::heart)});
        settle();
    }

    // Goes at the end of each picture's name, to tell the looks of one test apart.
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
};

TEST_P(ChatRoomRender, AGroupRoomWithEveryKindOfMessage)
{
    openGroup();
    // Rendering comes before the checks, so a missing card still leaves a picture to look at.
    render(u"chat-room-group"_s + suffix());
    EXPECT_TRUE(has(u"pinned-banner"_s));
    EXPECT_TRUE(has(u"event-card-c1"_s));
    EXPECT_TRUE(has(u"plan-card-p2"_s));
    EXPECT_TRUE(has(u"poll-card-v1"_s));
}

TEST_P(ChatRoomRender, WritingALongMessage)
{
    openGroup();
    // The text is set without a key press, so it stays in the composer and is not sent.
    m_screen->composer()->setText(test::longTexts::dayMemo());
    settle();
    render(u"chat-room-writing"_s + suffix());
}

TEST_P(ChatRoomRender, AOneToOneRoomScrolledUpToItsCards)
{
    chat->pinnedId = std::nullopt;
    open(oneToOne(), GetParam().size, themeFor(GetParam()));
    QList<ChatMessage> list = messages();
    // A one-to-one room has a single other person, so Ana's messages become Ben's and those of
    // "me" keep their sender. Only senders change: plan p2 still lists both Ana and Ben as having
    // accepted.
    for (ChatMessage &message : list) {
        if (message.senderId != u"me"_s)
            message.senderId = u"ben"_s;
    }
    deliver(list);
    // The card is looked up by key, so the messages must have been delivered and settled first.
    m_screen->list()->ensureWidgetVisible(find(u"event-card-c1"_s));
    render(u"chat-room-dm"_s + suffix());
}

TEST_P(ChatRoomRender, TheMenuOfAMessage)
{
    openGroup();
    rightClick(u"bubble-t5"_s);
    ASSERT_TRUE(has(u"message-menu"_s));
    render(u"chat-room-menu"_s + suffix());
}

TEST_P(ChatRoomRender, WhoHasNotReadMyMessageAndThePinnedNotice)
{
    openGroup();
    // The message has to be one of "me" that somebody has not read: t3 is later than Ana's mark,
    // and Ben has none.
    rightClick(u"bubble-t3"_s);
    tap(u"menu-unread"_s);
    ASSERT_TRUE(has(u"unread-person-ben"_s));
    render(u"chat-room-unread"_s + suffix());
    // The list of people is closed first, so that the second picture shows the notice over the
    // plain room.
    tap(u"unread-close"_s);
    tap(u"pinned-banner"_s);
    ASSERT_TRUE(has(u"notice-dialog"_s));
    render(u"chat-room-notice"_s + suffix());
}

// A notice of 63 lines: the dialog keeps to the window and its text scrolls between the title and
// the answers, shown at its start and scrolled to its end.
TEST_P(ChatRoomRender, ALongNotice)
{
    QStringList lines;
    for (int line = 1; line <= 63; ++line)
        lines.append(line == 2 ? test::longTexts::title
                               : u"%1. 이번 주 모임 공지: 토요일 오전 10시, 한강 공원 입구"_s.arg(line));
    // The pin names a message that is delivered only after the room has opened.
    chat->pinnedId = u"n1"_s;
    open(oneToOne(), GetParam().size, themeFor(GetParam()));
    deliver({text(u"n1"_s, u"ben"_s, at(2026, 3, 7, 9), lines.join(u'\n'))});
    tap(u"pinned-banner"_s);
    QWidget *dialog = find(u"notice-dialog"_s);
    ASSERT_NE(dialog, nullptr);
    // The dialog's rectangle in window coordinates, the same system in which the buttons are
    // measured below. The window containing the dialog and the dialog containing both buttons
    // together mean that no button is pushed off the window by the long text.
    const QRect place(dialog->mapTo(m_window.get(), QPoint()), dialog->size());
    EXPECT_TRUE(m_window->rect().contains(place));
    for (const QString &key : {u"notice-unpin"_s, u"notice-close"_s}) {
        QWidget *button = find(key);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(place.contains(QRect(button->mapTo(m_window.get(), QPoint()), button->size())))
            << key.toStdString();
    }
    render(u"chat-room-notice-long"_s + suffix());
    // Searched from the dialog, not the window, since the room behind has a scrolling list of its
    // own.
    auto *reading = dialog->findChild<ScrollPane *>();
    ASSERT_NE(reading, nullptr);
    reading->verticalScrollBar()->setValue(reading->verticalScrollBar()->maximum());
    settle();
    render(u"chat-room-notice-long-end"_s + suffix());
}

TEST_P(ChatRoomRender, OverABackgroundPicture)
{
    openGroup();
    RoomBackdrop *backdrop = showPicture();
    ASSERT_NE(backdrop, nullptr);
    // The file is 1600 pixels wide, and the decoded picture must have exactly the width the
    // backdrop asks for.
    EXPECT_EQ(backdrop->picture().width(), RoomBackdrop::decodeWidth);
    const QImage shown = render(u"chat-room-photo"_s + suffix());
    // The sky, under a black layer at 28 %.
    const QColor corner = shown.pixelColor(backdrop->mapTo(m_window.get(), QPoint(1, RoomHeader::barHeight + 60)));
    // The sky's blue is 0xDC, or 220, and 72 % of it remains under the layer: 158.4, rounded to
    // 158. The tolerance of 12 accepts 146 to 170, which leaves room for JPEG and scaling
    // differences but rejects the 220 of a picture without its layer.
    EXPECT_NEAR(corner.blue(), qRound(0xDC * 0.72), 12);
}

TEST_P(ChatRoomRender, ReactionsUnderMessagesAndTheTrayOpen)
{
    openGroup();
    addReactions();
    ASSERT_TRUE(has(u"reaction-t5-heart"_s));
    // The tray is opened by a direct call instead of a drag, and the strip is then checked to be
    // visible, so the picture cannot quietly show a closed tray.
    auto *swipe = find<RevealSwipe>(u"swipe-t5"_s);
    ASSERT_NE(swipe, nullptr);
    swipe->open();
    settle();
    ASSERT_TRUE(swipe->strip()->isVisible());
    render(u"chat-room-reactions"_s + suffix());
    // The tray is left open while the backdrop changes, so the second picture shows the same
    // reactions and strip over the photo.
    ASSERT_NE(showPicture(), nullptr);
    render(u"chat-room-reactions-photo"_s + suffix());
}

TEST_P(ChatRoomRender, WhoReactedHow)
{
    openGroup();
    addReactions();
    // The first message, whose reactions are the most varied, is made once the list is at the top.
    m_screen->list()->verticalScrollBar()->setValue(0);
    // Rows at the top come into being only after the scroll has been handled; without this the
    // reaction's key might not be found.
    settle();
    rightClick(u"reaction-t1-like"_s);
    ASSERT_TRUE(has(u"reaction-dialog"_s));
    render(u"chat-room-reaction-dialog"_s + suffix());
}

// A member's "참석하기" refused across a block with the proposer: the words fit a room that still
// takes the member's messages.
TEST_P(ChatRoomRender, APlanRefusedAcrossABlock)
{
    openGroup();
    // The failure is set after the room has opened but before the tap, and it is the acceptance
    // that meets it. The text checked below is the exception's own, so the room has to pass it on
    // unchanged.
    chat->acceptFailure = std::make_exception_ptr(SyncException(u"이 약속에는 참석할 수 없어요"_s));
    // Plan p1 is Ana's and nobody has accepted it, so it is the one "me" can still answer. The key
    // "plan-accept" holds no message id, unlike the card's, so the scroll is what brings the
    // intended plan into view.
    m_screen->list()->ensureWidgetVisible(find(u"plan-card-p1"_s));
    settle();
    tap(u"plan-accept"_s);
    ASSERT_EQ(messageText(), u"이 약속에는 참석할 수 없어요"_s);
    render(u"chat-room-plan-refused"_s + suffix());
}

// A keycap, a joined pair and a skin tone in messages, in an event card's title and the reactions
// under a message, each drawn whole ("chat-room-emoji-<size>-<look>.png").
TEST_P(ChatRoomRender, EmojiInMessagesTitlesAndReactions)
{
    chat->pinnedId = std::nullopt;
    open(oneToOne(), GetParam().size, themeFor(GetParam()));
    // The same joined sequences go into two texts and a card title, once at the end and twice at
    // the start, so each place can be compared in one picture.
    const QString emoji = test::emojiTexts::sequences.join(u' ');
    deliver({text(u"e1"_s, u"ben"_s, at(2026, 3, 7, 9), u"토요일 모임 "_s + emoji),
             ChatMessage{.id = u"e2"_s,
                         .senderId = u"ben"_s,
                         .createdAt = at(2026, 3, 7, 9, 5),
                         .kind = MessageKind::eventCard,
                         .card = EventCard{.title = emoji + u" 한강 산책"_s,
                                           .start = at(2026, 3, 8, 18),
                                           .end = at(2026, 3, 8, 20),
                                           .color = 0xFF5B8DEF}},
             text(u"e3"_s, u"me"_s, at(2026, 3, 7, 9, 10), emoji + u" 좋아!"_s)});
    // Message e1 carries a reaction of "me", and e3, written by "me", carries two kinds from
    // others; the event card e2 has none.
    chat->reactions[u"room"_s].add(
        {MessageReaction{.messageId = u"e1"_s, .userId = u"me"_s, .kind = ReactionKind::heart},
         MessageReaction{.messageId = u"e3"_s, .userId = u"ben"_s, .kind = ReactionKind::like},
         MessageReaction{.messageId = u"e3"_s, .userId = u"ana"_s, .kind = ReactionKind::heart}});
    settle();
    ASSERT_TRUE(has(u"reaction-e1-heart"_s));
    ASSERT_TRUE(has(u"event-card-e2"_s));
    render(u"chat-room-emoji"_s + suffix());
}

// The TEST_P bodies above run only through this line, once for each look in the list.
INSTANTIATE_TEST_SUITE_P(Looks, ChatRoomRender, test::everyRenderLook());

} // namespace
} // namespace velto
