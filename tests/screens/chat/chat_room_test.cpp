/*
 * Opens the chat screen over a fake chat and an in-memory store, hands it whole message lists, and
 * reads the result back from widgets found by key. The usual path is to set the fake's members,
 * read times or failures, open a room, deliver messages, then look at labels, counts and what the
 * fake recorded. deliver() takes the full list each time, so a repeated or longer list stands for
 * the stream reading again. Work that ends later is waited for with settle() or settleUntil(), and
 * gates or held writes keep it pending on purpose.
 */
#include "chat_room_fixture.h"
#include "data/sync_exception.h"
#include "providers/chat/chat_choice_providers.h"
#include "screens/chat/bubbles/message_stamp.h"
#include "screens/chat/input/chat_input_bar.h"
#include "screens/chat/room/message_row.h"
#include "support/gui/typing.h"
#include "support/wait_for_task.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// The chat room over fakes: what its list shows, read marks, sending, cards and plans.
namespace velto {
namespace {

using test::at;

class ChatRoomBehaviour : public test::ChatRoomTest
{
protected:
    // A missing widget, or one that is not a TextView, gives an empty text, so a wrong key fails
    // the comparison instead of crashing.
    [[nodiscard]] QString shownText(const QString &key) const
    {
        const auto *view = find<TextView>(key);
        return view == nullptr ? QString() : view->text();
    }

    // Inserts at the cursor and leaves what the field already holds, then sends with Enter rather
    // than the button. Without a gate, callers rely on the send being over on return.
    void typeAndSend(const QString &typed)
    {
        QPlainTextEdit *field = m_screen->composer()->field();
        field->setFocus();
        field->insertPlainText(typed);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
};

TEST_F(ChatRoomBehaviour, AnEmptyRoomSaysWhoToWriteToAndARoomThatCannotSendSaysWhy)
{
    struct Case {
        ChatRoomRequest room;
        QString expected;
    };
    // Differs from the first room in canSend alone: the empty text stays the same while the notice
    // takes the place of the input.
    ChatRoomRequest closed = oneToOne();
    closed.canSend = false;
    const Case cases[] = {{oneToOne(), u"벤 님에게 첫 메시지를 보내 보세요"_s},
                          {group(), u"산책 모임에 첫 메시지를 보내 보세요"_s},
                          {closed, u"벤 님에게 첫 메시지를 보내 보세요"_s}};
    for (const Case &c : cases) {
        open(c.room);
        deliver({});
        EXPECT_EQ(shownText(u"chat-empty"_s), c.expected);
        EXPECT_FALSE(has(u"chat-list"_s));
        EXPECT_EQ(has(u"chat-input"_s), c.room.canSend);
        EXPECT_EQ(has(u"chat-cannot-send"_s), !c.room.canSend);
        EXPECT_EQ(has(u"chat-more"_s), !c.room.isGroup) << "only a 1:1 room has 더보기";
    }
    // Reads the room the loop opened last, so the closed room has to stay at the end of cases.
    EXPECT_EQ(shownText(u"chat-cannot-send-text"_s), u"친구가 아니라서 메시지를 보낼 수 없어요"_s);
}

// On a slow network a room with a history opens before its messages come: it says nothing of
// being empty until they are known.
TEST_F(ChatRoomBehaviour, ARoomIsEmptyOnlyOnceItsMessagesAreKnownToBeNone)
{
    open(oneToOne());
    EXPECT_FALSE(has(u"chat-empty"_s)) << "the messages are still on their way";
    deliver({text(u"m1"_s, u"ben"_s, at(2026, 3, 7, 9))});
    EXPECT_FALSE(has(u"chat-empty"_s));
    EXPECT_TRUE(has(u"msg-m1"_s));

    // With the delivered list gone from the fake, the second opening starts again with messages
    // not yet known.
    chat->messages.remove(u"room"_s);
    open(oneToOne());
    EXPECT_FALSE(has(u"chat-empty"_s));
    deliver({});
    EXPECT_TRUE(has(u"chat-empty"_s)) << "known to be none";
}

TEST_F(ChatRoomBehaviour, DayLabelsOpenEachDayAndSenderLinesEachRunOfOneSender)
{
    // The sender gone is not among them, which is how m7 comes to be from an unknown person. The
    // count of 3 includes me.
    chat->members = {GroupMember{.userId = u"me"_s, .nickname = u"나"_s, .isMe = true},
                     GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s},
                     GroupMember{.userId = u"ben"_s, .nickname = u"벤"_s}};
    open(group());
    // The senders run ana, ana, ben, me, ben on 5 March and ben, gone on 6 March. A name is due
    // where the sender differs from the message before or a new day starts, except on my own
    // messages.
    deliver({text(u"m1"_s, u"ana"_s, at(2026, 3, 5, 9)), text(u"m2"_s, u"ana"_s, at(2026, 3, 5, 9, 1)),
             text(u"m3"_s, u"ben"_s, at(2026, 3, 5, 9, 2)), text(u"m4"_s, u"me"_s, at(2026, 3, 5, 9, 3)),
             text(u"m5"_s, u"ben"_s, at(2026, 3, 5, 9, 4)), text(u"m6"_s, u"ben"_s, at(2026, 3, 6, 8)),
             text(u"m7"_s, u"gone"_s, at(2026, 3, 6, 8, 1))});
    EXPECT_EQ(shownText(u"day-m1"_s), u"3월 5일 목요일"_s);
    EXPECT_EQ(shownText(u"day-m6"_s), u"3월 6일 금요일"_s);
    for (const QString &id : {u"m2"_s, u"m3"_s, u"m4"_s, u"m5"_s, u"m7"_s})
        EXPECT_FALSE(has(u"day-"_s + id)) << id.toStdString();

    EXPECT_EQ(shownText(u"sender-m1"_s), u"아나"_s);
    EXPECT_FALSE(has(u"sender-m2"_s)) << "the same sender goes on";
    EXPECT_EQ(shownText(u"sender-m3"_s), u"벤"_s);
    EXPECT_FALSE(has(u"sender-m4"_s)) << "my own messages carry no name";
    EXPECT_EQ(shownText(u"sender-m5"_s), u"벤"_s) << "after my message the name comes again";
    EXPECT_EQ(shownText(u"sender-m6"_s), u"벤"_s) << "a new day names the sender again";
    EXPECT_EQ(shownText(u"sender-m7"_s), u"알 수 없는 사람"_s);
    EXPECT_EQ(shownText(u"chat-member-count"_s), u"3명"_s);
}

TEST_F(ChatRoomBehaviour, InAOneToOneRoomMyMessagesAfterTheOtherReadTimeCountOne)
{
    // Read up to 10:00: m1 at 9:59 and m2 at 10:00 count as read, m3 at 10:01 does not.
    chat->otherReadAt = MicroDateTime(at(2026, 3, 7, 10));
    open(oneToOne());
    ChatMessage deleted = text(u"m4"_s, u"me"_s, at(2026, 3, 7, 10, 2));
    deleted.deleted = true;
    deliver({text(u"m1"_s, u"me"_s, at(2026, 3, 7, 9, 59)), text(u"m2"_s, u"me"_s, at(2026, 3, 7, 10)),
             text(u"m3"_s, u"me"_s, at(2026, 3, 7, 10, 1)), deleted, text(u"m5"_s, u"ben"_s, at(2026, 3, 7, 10, 3))});
    EXPECT_FALSE(has(u"unread-m1"_s));
    EXPECT_FALSE(has(u"unread-m2"_s)) << "created exactly at the read time counts as read";
    EXPECT_EQ(shownText(u"unread-m3"_s), u"1"_s);
    EXPECT_FALSE(has(u"unread-m4"_s)) << "deleted";
    EXPECT_FALSE(has(u"unread-m5"_s)) << "not mine";
}

TEST_F(ChatRoomBehaviour, InAOneToOneRoomNeverReadEveryMessageOfMineCountsOne)
{
    // otherReadAt stays unset here, and an unset time must count as nothing read rather than
    // everything.
    open(oneToOne());
    deliver({text(u"m1"_s, u"me"_s, at(2026, 3, 7, 9)), text(u"m2"_s, u"me"_s, at(2026, 3, 7, 10))});
    EXPECT_EQ(shownText(u"unread-m1"_s), u"1"_s);
    EXPECT_EQ(shownText(u"unread-m2"_s), u"1"_s);
}

TEST_F(ChatRoomBehaviour, InAGroupTheCountLeavesOutMeAndTheSenderAndThoseWhoReadAfter)
{
    const QDateTime sent = at(2026, 3, 7, 10);
    // For m1, sent by me at 10:00, ana has read up to that very moment and drops out, ben stopped
    // a second earlier and cara has no read time, which leaves 2.
    chat->members = {
        GroupMember{.userId = u"me"_s, .isMe = true}, GroupMember{.userId = u"ana"_s, .readAt = MicroDateTime(sent)},
        GroupMember{.userId = u"ben"_s, .readAt = MicroDateTime(sent.addSecs(-1))}, GroupMember{.userId = u"cara"_s}};
    open(group());
    deliver({text(u"m1"_s, u"me"_s, sent), text(u"m2"_s, u"ana"_s, sent)});
    EXPECT_EQ(shownText(u"unread-m1"_s), u"2"_s);
    // ben and cara have not read this far either, but ana's message shows no count.
    EXPECT_FALSE(has(u"unread-m2"_s));
}

TEST_F(ChatRoomBehaviour, AGroupShowsNoCountsWhileItsMembersAreUnknown)
{
    // An empty list means the members are not known yet, so the room leaves the number out instead
    // of showing 0.
    chat->members = {};
    open(group());
    deliver({text(u"m1"_s, u"me"_s, at(2026, 3, 7, 10))});
    EXPECT_FALSE(has(u"unread-m1"_s));
    EXPECT_FALSE(has(u"chat-member-count"_s));
}

TEST_F(ChatRoomBehaviour, TheStampSaysTheTimeOnTheTwelveHourClock)
{
    // Hour 0 and hour 12 both show as 12, and the minutes keep two digits: 15:05 becomes 3:05.
    EXPECT_EQ(stampText(QTime(0, 7)), u"오전 12:07"_s);
    EXPECT_EQ(stampText(QTime(12, 30)), u"오후 12:30"_s);
    EXPECT_EQ(stampText(QTime(15, 5)), u"오후 3:05"_s);
}

TEST_F(ChatRoomBehaviour, TheRoomIsMarkedReadOnOpeningAndForEachNewIncomingMessageOnly)
{
    open(oneToOne());
    EXPECT_EQ(chat->readMarks, QStringList{u"room"_s});
    deliver({text(u"m1"_s, u"ben"_s, at(2026, 3, 7, 10))});
    EXPECT_EQ(chat->readMarks.size(), 2) << "a new incoming message";
    deliver({text(u"m1"_s, u"ben"_s, at(2026, 3, 7, 10))});
    EXPECT_EQ(chat->readMarks.size(), 2) << "the same newest message again";
    // The newest message is now mine, so the number of marks stays at 2 even though the list grew.
    deliver({text(u"m1"_s, u"ben"_s, at(2026, 3, 7, 10)), text(u"m2"_s, u"me"_s, at(2026, 3, 7, 10, 1))});
    EXPECT_EQ(chat->readMarks.size(), 2) << "a message of mine";
}

TEST_F(ChatRoomBehaviour, RowsThatShowTheSameSurviveTheStreamsReadingAgain)
{
    open(oneToOne());
    const QList<ChatMessage> messages{text(u"m1"_s, u"ben"_s, at(2026, 3, 7, 10)),
                                      text(u"m2"_s, u"ben"_s, at(2026, 3, 7, 10, 1))};
    deliver(messages);
    // QPointer turns null when its widget is deleted, so a new row at the same address cannot pass
    // for the old one.
    const QPointer<QWidget> first = find(u"row-m1"_s);
    ASSERT_TRUE(first);
    deliver(messages + QList<ChatMessage>{text(u"m3"_s, u"ben"_s, at(2026, 3, 7, 10, 2))});
    EXPECT_EQ(find(u"row-m1"_s), first.data()) << "kept, not made anew";
    EXPECT_TRUE(has(u"row-m3"_s));
}

TEST_F(ChatRoomBehaviour, AReReadRemakesOnlyTheBubblesItChangesAndANewMessageJoinsTheRunBeforeIt)
{
    chat->members = {GroupMember{.userId = u"me"_s, .nickname = u"나"_s, .isMe = true},
                     GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s},
                     GroupMember{.userId = u"ben"_s, .nickname = u"벤"_s}};
    open(group());
    QList<ChatMessage> messages{text(u"m1"_s, u"ana"_s, at(2026, 3, 7, 9)),
                                text(u"m2"_s, u"ben"_s, at(2026, 3, 7, 9, 1)),
                                text(u"m3"_s, u"ben"_s, at(2026, 3, 7, 9, 2))};
    deliver(messages);
    // Reads messages by reference, so each call covers the list as it stands then.
    const auto bubbles = [&] {
        QList<QPointer<QWidget>> shown;
        for (const ChatMessage &message : std::as_const(messages))
            shown.append(find(u"msg-"_s + message.id));
        return shown;
    };
    // Which of the bubbles shown before are made anew now.
    const auto remade = [&](const QList<QPointer<QWidget>> &before) {
        // Index by index works because messages only grows at its end. A null pointer means the
        // old bubble is gone; a differing one means another has taken its key.
        QStringList ids;
        for (qsizetype index = 0; index < before.size(); ++index) {
            if (before.at(index).isNull() || find(u"msg-"_s + messages.at(index).id) != before.at(index).data())
                ids.append(messages.at(index).id);
        }
        return ids;
    };

    QList<QPointer<QWidget>> before = bubbles();
    // Changes the reactions without delivering messages: m2 alone has something new to show, so m1
    // and m3 must keep their widgets.
    chat->reactions[u"room"_s].add({{.messageId = u"m2"_s, .userId = u"ana"_s, .kind = ReactionKind::heart}});
    settle();
    EXPECT_EQ(remade(before), QStringList{u"m2"_s});
    EXPECT_TRUE(has(u"reaction-m2-heart"_s));

    before = bubbles();
    messages.append(text(u"m4"_s, u"ben"_s, at(2026, 3, 7, 9, 3)));
    deliver(messages);
    EXPECT_TRUE(remade(before.mid(0, 3)).isEmpty());
    EXPECT_FALSE(has(u"sender-m4"_s)) << "ben goes on";
    EXPECT_EQ(shownText(u"sender-m2"_s), u"벤"_s);
    messages.append(text(u"m5"_s, u"ana"_s, at(2026, 3, 8, 7)));
    deliver(messages);
    EXPECT_EQ(shownText(u"sender-m5"_s), u"아나"_s);
    EXPECT_EQ(shownText(u"day-m5"_s), u"3월 8일 일요일"_s);
}

// A long history, a message a minute from 8:00 on 6 March.
[[nodiscard]] QList<ChatMessage> history(int count)
{
    QList<ChatMessage> messages;
    for (int index = 0; index < count; ++index) {
        // Even numbers come from ben, odd ones from me. A longer history starts with the same
        // messages as a shorter one, so history(1001) after history(1000) adds just h1000, from
        // ben; h960 falls on midnight and opens 7 March.
        messages.append({.id = u"h%1"_s.arg(index),
                         .senderId = index % 2 == 0 ? u"ben"_s : u"me"_s,
                         .body = u"메시지 %1"_s.arg(index),
                         .createdAt = at(2026, 3, 6, 8).addSecs(60 * index)});
    }
    return messages;
}

// Whether the keyed widget lies wholly within the list's view.
[[nodiscard]] bool inView(const ChatScreen &screen, const QWidget *widget)
{
    // A row far from the view has no widget, so find gives null and that counts as out of view.
    if (widget == nullptr)
        return false;
    const QWidget *view = screen.list()->viewport();
    // Compares in the viewport's coordinates; a widget cut off at an edge is not contained and
    // gives false.
    return view->rect().contains(QRect(widget->mapTo(view, QPoint(0, 0)), widget->size()));
}

TEST_F(ChatRoomBehaviour, ALongRoomMakesOnlyTheRowsNearTheViewWithTheNewestAtTheBottom)
{
    open(oneToOne());
    deliver(history(1000));
    // Well below the 1000 messages, yet roomy enough not to depend on the exact number of rows
    // that fit.
    EXPECT_LT(m_screen->findChildren<MessageRow *>().size(), 100);
    EXPECT_TRUE(inView(*m_screen, find(u"msg-h999"_s)));
    EXPECT_FALSE(has(u"row-h0"_s));
    deliver(history(1001));
    EXPECT_TRUE(inView(*m_screen, find(u"msg-h1000"_s))) << "the room follows its newest message";
}

TEST_F(ChatRoomBehaviour, TheRoomJumpsOnceToItsFocusedMessageWhenItArrives)
{
    ChatRoomRequest room = oneToOne();
    room.focusMessageId = u"h40"_s;
    open(room);
    // Ends at h29, so there is nothing to jump to yet and the request has to be kept until the
    // next list brings h40.
    deliver(history(30));
    deliver(history(1000));
    ASSERT_TRUE(settleUntil([&] { return inView(*m_screen, find(u"row-h40"_s)); }));
    // Scrolled away, a later rebuild does not jump again.
    m_screen->list()->verticalScrollBar()->setValue(m_screen->list()->verticalScrollBar()->maximum());
    // Delivering again rebuilds the list with h40 in it. Had the focus been kept, the room would
    // leave the bottom and h40 would have a row.
    deliver(history(1001));
    EXPECT_FALSE(has(u"row-h40"_s));
    EXPECT_TRUE(inView(*m_screen, find(u"msg-h1000"_s)));
}

TEST_F(ChatRoomBehaviour, ASentTextIsTrimmedAndOnlySpacesSendNothing)
{
    open(oneToOne());
    typeAndSend(u"  안녕  "_s);
    ASSERT_EQ(chat->sentTexts.size(), 1);
    EXPECT_EQ(chat->sentTexts[0], std::pair(u"room"_s, u"안녕"_s));
    EXPECT_TRUE(m_screen->composer()->text().isEmpty());
    typeAndSend(u"   "_s);
    EXPECT_EQ(chat->sentTexts.size(), 1);
}

TEST_F(ChatRoomBehaviour, AFailedSendPutsTheTextBackBeforeWhatWasTypedMeanwhile)
{
    chat->sendGate.emplace();
    // Takes effect once the gate opens: resolve(true) below lets the send go on, and the refusal
    // then makes it fail.
    chat->sendRefusal = u"메시지를 보내지 못했어요"_s;
    open(oneToOne());
    typeAndSend(u" 첫째 "_s);
    EXPECT_TRUE(m_screen->isSending());
    // Enter does nothing while 첫째 is under way, so 둘째 stays in the field for the failure to meet.
    typeAndSend(u"둘째"_s);
    EXPECT_EQ(chat->sentTexts.size(), 1) << "one send at a time";
    chat->sendGate->resolve(true);
    settle();
    EXPECT_FALSE(m_screen->isSending());
    // 첫째 comes back trimmed and goes in front, with one space between the two.
    EXPECT_EQ(m_screen->composer()->text(), u"첫째 둘째"_s);
    EXPECT_EQ(m_messages->currentText(), u"메시지를 보내지 못했어요"_s);

    // With the gate gone and the refusal still set, the next send fails at once; the field is
    // emptied first so that nothing is there to join.
    chat->sendGate.reset();
    m_screen->composer()->clear();
    typeAndSend(u"셋째"_s);
    EXPECT_EQ(m_screen->composer()->text(), u"셋째"_s) << "into an empty field as it was";
}

TEST_F(ChatRoomBehaviour, TheAttachButtonsSendAPickedEventAndANewPollAndAFailedSendSaysWhy)
{
    test::waitForTask(memory.events.save(
        Event{.id = u"lunch"_s, .title = u"점심"_s, .startAt = at(2026, 3, 7, 12), .endAt = at(2026, 3, 7, 13)}));
    open(oneToOne());
    tap(u"chat-attach"_s);
    tap(u"pick-event-lunch"_s);
    // The card waits for the themes, read from the store.
    ASSERT_TRUE(settleUntil([&] { return chat->sentCards.size() == 1; }));
    EXPECT_EQ(chat->sentCards[0].first, u"room"_s);
    EXPECT_EQ(chat->sentCards[0].second.title, u"점심"_s);

    tap(u"chat-poll"_s);
    const struct {
        QString key;
        QString text;
    } typed[] = {
        {u"poll-question"_s, u"어디서 볼까?"_s}, {u"poll-option-0"_s, u"카페"_s}, {u"poll-option-1"_s, u"공원"_s}};
    for (const auto &field : typed) {
        QWidget *input = find(field.key);
        ASSERT_NE(input, nullptr) << field.key.toStdString();
        input->setFocus();
        test::typeText(input, field.text);
    }
    settle();
    tap(u"poll-submit"_s);
    ASSERT_TRUE(settleUntil([&] { return chat->createdPolls.size() == 1; }));
    EXPECT_EQ(chat->createdPolls[0].first, u"room"_s);
    EXPECT_EQ(chat->createdPolls[0].second.question, u"어디서 볼까?"_s);

    // Set after the card and the poll have gone through, so it hits just the second card; a
    // SyncException's own text is what the room shows.
    chat->sendFailure = std::make_exception_ptr(SyncException(u"이 대화방에는 메시지를 보낼 수 없어요"_s));
    tap(u"chat-attach"_s);
    tap(u"pick-event-lunch"_s);
    EXPECT_TRUE(settleUntil([&] { return m_messages->currentText() == u"이 대화방에는 메시지를 보낼 수 없어요"_s; }));
}

TEST_F(ChatRoomBehaviour, APollMessageShowsAsAPollThatVotesAndNamesItsVoters)
{
    chat->members = {GroupMember{.userId = u"me"_s, .nickname = u"나나"_s, .isMe = true},
                     GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s}};
    PollResults results;
    results.results.insert(u"o1"_s, PollOptionResult{.voteCount = 2, .voters = QStringList{u"me"_s, u"ana"_s}});
    results.voterTotal = 2;
    // Keyed by the message's id, which is also the id the vote below carries.
    chat->pollAnswers.insert(u"p1"_s, results);
    open(group());
    deliver({ChatMessage{
        .id = u"p1"_s,
        .senderId = u"ana"_s,
        .createdAt = at(2026, 3, 7, 9),
        .kind = MessageKind::poll,
        .poll = Poll{.question = u"어디서 볼까?"_s, .options = {{u"o1"_s, u"카페"_s}, {u"o2"_s, u"공원"_s}}}}});
    ASSERT_TRUE(has(u"poll-card-p1"_s));
    EXPECT_EQ(shownText(u"poll-voters-o1"_s), u"나, 아나"_s);
    tap(u"poll-opt-o2"_s);
    ASSERT_EQ(chat->votes.size(), 1);
    EXPECT_EQ(chat->votes[0].first, u"p1"_s);
    EXPECT_EQ(chat->votes[0].second.values(), QStringList{u"o2"_s});
}

TEST_F(ChatRoomBehaviour, ACardIsAddedToMyCalendarOnceEvenOnADoubleClick)
{
    ChatMessage card{
        .id = u"c1"_s,
        .senderId = u"ben"_s,
        .createdAt = at(2026, 3, 7, 9),
        .kind = MessageKind::eventCard,
        .card = EventCard{
            .title = u"저녁 약속"_s, .start = at(2026, 3, 8, 18), .end = at(2026, 3, 8, 20), .color = 0xFF4477AA}};
    // 19:00 to 21:00 overlaps the card's 18:00 to 20:00 by an hour, which brings up the conflict
    // line.
    test::waitForTask(memory.events.save(
        Event{.id = u"mine"_s, .title = u"운동"_s, .startAt = at(2026, 3, 8, 19), .endAt = at(2026, 3, 8, 21)}));
    open(oneToOne());
    deliver({card});
    EXPECT_EQ(shownText(u"card-conflict"_s), u"이 시간에 내 일정이 있어요"_s);
    QWidget *add = find(u"card-add"_s);
    ASSERT_NE(add, nullptr);
    // A double click: the second press comes while the first save is on its way.
    m_pointer.tap(add);
    // There is no settle() between the two presses, or the first save would be done and the button
    // gone before the second.
    m_pointer.tap(add);
    settle();
    EXPECT_EQ(memory.store->events().rows().size(), 2) << "mine and the card, once";
    EXPECT_TRUE(has(u"card-added"_s));
    EXPECT_FALSE(has(u"card-add"_s));
    // The overlap is still there, but the warning belongs to a card not yet added.
    EXPECT_FALSE(has(u"card-conflict"_s));
    EXPECT_EQ(m_messages->currentText(), u"내 일정에 담았어요"_s);
    EXPECT_EQ(prefs->addedCards.value(u"me"_s).values(), QStringList{u"c1"_s});
}

// The room is closed while the card's entry is being saved: the entry and the card's record are
// one step that still ends, so the card opens as added and cannot make a second entry.
TEST_F(ChatRoomBehaviour, ACardAddedAsTheRoomClosesIsSavedAndRecordedOnce)
{
    const ChatMessage card{.id = u"c1"_s,
                           .senderId = u"ben"_s,
                           .createdAt = at(2026, 3, 7, 9),
                           .kind = MessageKind::eventCard,
                           .card =
                               EventCard{.title = u"저녁"_s, .start = at(2026, 3, 8, 18), .end = at(2026, 3, 8, 20)}};
    open(oneToOne());
    deliver({card});
    // Keeps the save pending while the room closes; without it the write could end before
    // chat-back is pressed.
    memory.store->holdWrites();
    tap(u"card-add"_s);
    tap(u"chat-back"_s);
    ASSERT_TRUE(closed());
    // The screen is gone from here on, so whatever finishes the save and the record cannot depend
    // on it.
    ASSERT_EQ(m_window->findChild<ChatScreen *>(), nullptr);
    memory.store->releaseWrites();
    settle();
    EXPECT_EQ(memory.store->events().rows().size(), 1);
    EXPECT_EQ(prefs->addedCards.value(u"me"_s).values(), QStringList{u"c1"_s}) << "recorded though the room went";

    // A new screen has no memory of the press, so card-added must come from the recorded id.
    open(oneToOne());
    deliver({card});
    EXPECT_TRUE(has(u"card-added"_s)) << "the room opened again shows it added";
    EXPECT_FALSE(has(u"card-add"_s));
    // Asked again all the same, it saves nothing more.
    EXPECT_FALSE(test::waitForTask(container().notifier(addedCardsProvider).addToCalendar(u"c1"_s, *card.card)));
    EXPECT_EQ(memory.store->events().rows().size(), 1);
}

TEST_F(ChatRoomBehaviour, AFailedCardSaveLeavesTheButtonForAnotherTry)
{
    ChatMessage card{.id = u"c1"_s,
                     .senderId = u"ben"_s,
                     .createdAt = at(2026, 3, 7, 9),
                     .kind = MessageKind::eventCard,
                     .card = EventCard{.title = u"저녁"_s, .start = at(2026, 3, 8, 18), .end = at(2026, 3, 8, 20)}};
    // Stays in force until set to an empty pointer, so writes before that fail with this text.
    memory.store->setWriteFailure(std::make_exception_ptr(SyncException(u"저장하지 못했어요"_s)));
    open(oneToOne());
    deliver({card});
    tap(u"card-add"_s);
    EXPECT_EQ(m_messages->currentText(), u"저장하지 못했어요"_s);
    memory.store->setWriteFailure({});
    tap(u"card-add"_s);
    EXPECT_EQ(memory.store->events().rows().size(), 1);
    EXPECT_TRUE(has(u"card-added"_s));
}

TEST_F(ChatRoomBehaviour, APlanWhoseAcceptFailedInNoKnownWayCanBeAcceptedAgain)
{
    open(oneToOne());
    deliver({ChatMessage{
        .id = u"p1"_s,
        .senderId = u"ana"_s,
        .createdAt = at(2026, 3, 7, 9),
        .kind = MessageKind::plan,
        .plan = PlanProposal{.title = u"산책"_s, .start = at(2026, 3, 9, 10), .end = at(2026, 3, 9, 11)}}});
    // Not a SyncException, so it brings no text meant for the user. The room must still let the
    // plan be accepted again after it.
    chat->acceptFailure = std::make_exception_ptr(std::runtime_error("the connection went away"));
    tap(u"plan-accept"_s);
    settle();
    chat->acceptFailure = nullptr;
    tap(u"plan-accept"_s);
    settle();
    // The fake records failed accepts too, hence p1 twice.
    EXPECT_EQ(chat->acceptedPlans, (QStringList{u"p1"_s, u"p1"_s})) << "the failed accept holds nothing back";
    EXPECT_EQ(m_messages->currentText(), u"약속을 내 일정에 담았어요"_s);
}

TEST_F(ChatRoomBehaviour, MyCardHasNoButtonAndAPlanShowsWhoAccepted)
{
    chat->members = {GroupMember{.userId = u"me"_s, .isMe = true},
                     GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s},
                     GroupMember{.userId = u"ben"_s, .nickname = u"벤"_s}};
    // The sender and acceptedBy choose the look: mine without takers waits, mine with takers names
    // them, another's without me offers the button, and another's with me shows as added.
    const auto plan = [](const QString &id, const QString &sender, QStringList accepted) {
        return ChatMessage{.id = id,
                           .senderId = sender,
                           .createdAt = at(2026, 3, 7, 9),
                           .kind = MessageKind::plan,
                           .plan = PlanProposal{.title = u"산책"_s,
                                                .start = at(2026, 3, 9, 10),
                                                .end = at(2026, 3, 9, 11),
                                                .acceptedBy = std::move(accepted)}};
    };
    open(group());
    deliver(
        {ChatMessage{.id = u"c1"_s,
                     .senderId = u"me"_s,
                     .createdAt = at(2026, 3, 7, 8),
                     .kind = MessageKind::eventCard,
                     .card = EventCard{.title = u"내 카드"_s, .start = at(2026, 3, 8, 9), .end = at(2026, 3, 8, 10)}},
         plan(u"p1"_s, u"me"_s, {}), plan(u"p2"_s, u"me"_s, {u"ana"_s, u"ben"_s}), plan(u"p3"_s, u"ana"_s, {}),
         plan(u"p4"_s, u"ana"_s, {u"me"_s})});
    EXPECT_TRUE(has(u"event-card-c1"_s));
    // Searches inside each card, because the same keys can occur in several cards of one room.
    EXPECT_FALSE(find(u"event-card-c1"_s)->findChild<QWidget *>(u"card-add"_s));
    EXPECT_TRUE(find(u"plan-card-p1"_s)->findChild<QWidget *>(u"plan-waiting"_s));
    EXPECT_TRUE(find(u"plan-card-p2"_s)->findChild<QWidget *>(u"plan-accepted"_s));
    EXPECT_TRUE(find(u"plan-card-p4"_s)->findChild<QWidget *>(u"plan-added"_s));
    QWidget *accept = find(u"plan-card-p3"_s)->findChild<QWidget *>(u"plan-accept"_s);
    ASSERT_NE(accept, nullptr);
    m_pointer.tap(accept);
    settle();
    EXPECT_EQ(chat->acceptedPlans, QStringList{u"p3"_s});
    EXPECT_EQ(m_messages->currentText(), u"약속을 내 일정에 담았어요"_s);
    // Names follow the order in acceptedBy and are joined with a middle dot: ana and ben give
    // 아나·벤.
    const auto texts = find(u"plan-card-p2"_s)->findChildren<TextView *>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const TextView *view) { return view->text() == u"아나·벤님이 수락했어요"_s; }));
}

} // namespace
} // namespace velto
