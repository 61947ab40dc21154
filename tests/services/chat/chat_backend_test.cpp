/*
 * Runs real chat services and calendars for two or three signed-in users against one local
 * backend, and compares what each side gets back. One user acts through their service; the other's
 * view is read either once, as the first value of a stream, or through a recorder opened
 * beforehand that collects later values. Timers stand on a virtual clock that a test moves by
 * hand, while waits for the backend take real time. The fixtures make the friendships first,
 * because the rooms and refusals tested here depend on them. Refusals are compared by their exact
 * user-facing text.
 */
#include "chat_wire.h"
#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "models/chat_rules.h"
#include "models/send_ids.h"
#include "repositories/supabase_event_repository.h"
#include "support/local_backend.h"
#include "support/settle.h"
#include "support/signed_in_user.h"
#include "support/stream_recorder.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QJsonArray>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Two and three users chatting over the local test backend: what one does, the other sees, and
// what nobody outside a room sees.
namespace velto {
namespace {

using test::StreamRecorder;

// A user with the chat service and the calendar the program would build for them, its timers on
// virtual time.
struct Chatter {
    explicit Chatter(const QString &nickname) : account(nickname) {}

    [[nodiscard]] const QString &id() const { return account.id(); }

    // Must stay the first member: the chat service and the calendar below are built from its
    // client and id.
    test::SignedInUser account;
    // Time stands still here until a test advances it, so a periodic read happens when the test
    // asks for it. It is declared before the chat service, which takes it in its constructor.
    test::VirtualScheduler scheduler;
    // Each user gets a separate reaction broadcast, so nothing passes between two users inside the
    // process; what the other sees has come through the backend.
    SupabaseChatService chat{account.client(), std::make_shared<ReactionBroadcast>(), scheduler};
    SupabaseEventRepository calendar{
        std::make_unique<SupabaseTable>(account.client(), CalendarTables::events, account.id())};
};

// Gives the kinds in list order, so one comparison checks the number of messages and their order
// together.
QStringList kindsOf(const QList<ChatMessage> &messages)
{
    QStringList kinds;
    for (const ChatMessage &message : messages)
        kinds.append(message.kind);
    return kinds;
}

class ChatOverBackend : public ::testing::Test
{
protected:
    // Every test on this fixture starts with Ana and Ben as friends and an empty direct room that
    // Ana opened.
    ChatOverBackend()
    {
        test::makeFriends(ana.account, ben.account);
        room = test::waitForTask(ana.chat.openDm(ben.id()));
    }

    Chatter ana{u"아나"_s};
    Chatter ben{u"벤"_s};
    QString room;
};

TEST_F(ChatOverBackend, ADirectRoomOpenedTwiceFromEitherSideIsOneRoom)
{
    // Opening again gives back the existing room's id, whoever asks, so a caller need not look for
    // a room first.
    EXPECT_EQ(test::waitForTask(ana.chat.openDm(ben.id())), room);
    EXPECT_EQ(test::waitForTask(ben.chat.openDm(ana.id())), room);
    const QList<Conversation> rooms = test::waitForTask(ben.chat.conversations());
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms.first().id, room);
    EXPECT_EQ(rooms.first().kind, u"dm"_s);
    EXPECT_EQ(rooms.first().otherId, ana.id());
    // A direct room is named after the other person, so Ben sees Ana's nickname; Ana is also its
    // other id.
    EXPECT_EQ(rooms.first().name, u"아나"_s);
    EXPECT_TRUE(rooms.first().canSend);
    // No message has been sent, so there is no last time, rather than the time the room was
    // opened.
    EXPECT_FALSE(rooms.first().lastAt);
}

TEST_F(ChatOverBackend, TextCardPlanAndPollArriveInOrderWithTheirPayloads)
{
    // The recorder is opened and its first list awaited before anything is sent, so the four
    // messages have to arrive as live changes and not with the first read.
    StreamRecorder<QList<ChatMessage>> seen(ben.chat.watchMessages(room));
    ASSERT_TRUE(seen.waitForValues(1));
    const EventCard card{.title = u"회의"_s,
                         .start = test::at(2026, 3, 5, 9),
                         .end = test::at(2026, 3, 5, 10),
                         .allDay = false,
                         .color = 0xFFC8623A};
    const PlanProposal plan{.title = u"저녁"_s, .start = test::at(2026, 3, 6, 19), .end = test::at(2026, 3, 6, 21)};
    // The markup is part of the text and must come back letter for letter, neither stripped nor
    // escaped.
    test::waitForTask(ana.chat.send(room, u"<b>안녕</b>"_s, newMessageId()));
    test::waitForTask(ana.chat.sendEventCard(room, card, newMessageId()));
    // The first of the two ids becomes the message's id; the test of repeated sends relies on
    // that.
    test::waitForTask(ana.chat.sendPlan(room, plan, newMessageId(), newMessageId()));
    test::waitForTask(ana.chat.createPoll(room, PollDraft{.question = u"어디서?"_s, .options = {u"강남"_s, u"홍대"_s}},
                                          newMessageId()));
    // Lists of one, two or three messages may come first, so the wait is for the latest list to
    // reach four and not for a number of updates.
    ASSERT_TRUE(seen.waitForLatest([](const QList<ChatMessage> &list) { return list.size() == 4; }));
    const QList<ChatMessage> messages = seen.values.last();
    EXPECT_EQ(kindsOf(messages), (QStringList{u"text"_s, u"event_card"_s, u"plan"_s, u"poll"_s}));
    EXPECT_EQ(messages[0].body, u"<b>안녕</b>"_s);
    EXPECT_EQ(messages[0].senderId, ana.id());
    EXPECT_EQ(messages[1].card, card);
    ASSERT_TRUE(messages[2].plan);
    EXPECT_EQ(messages[2].plan->title, u"저녁"_s);
    EXPECT_EQ(messages[2].plan->start, plan.start);
    EXPECT_TRUE(messages[2].plan->acceptedBy.isEmpty());
    ASSERT_TRUE(messages[3].poll);
    EXPECT_EQ(messages[3].poll->question, u"어디서?"_s);
    ASSERT_EQ(messages[3].poll->options.size(), 2);
    EXPECT_EQ(messages[3].poll->options[1].text, u"홍대"_s);
    EXPECT_FALSE(messages[3].poll->closed);
    // A new poll stands at revision 0. Ben's vote below raises it to 1, which is how a watcher of
    // the messages learns that the results have changed.
    EXPECT_EQ(messages[3].poll->rev, 0);

    test::waitForTask(ben.chat.acceptPlan(messages[2].id));
    const QString pollId = messages[3].id;
    const QString secondOption = messages[3].poll->options[1].id;
    test::waitForTask(ben.chat.votePoll(pollId, {secondOption}));
    // Both changes are awaited in one list: Ben among those who accepted, and the poll at revision
    // 1. Indexes 2 and 3 exist because the list already held four messages.
    ASSERT_TRUE(seen.waitForLatest([&](const QList<ChatMessage> &list) {
        return list[2].plan && list[2].plan->acceptedBy == QStringList{ben.id()} && list[3].poll &&
               list[3].poll->rev == 1;
    }));
    // Ana asks and Ben voted, so the option names Ben as a voter while its own-vote mark is false
    // for her.
    const PollResults results = test::waitForTask(ana.chat.pollResults(pollId));
    EXPECT_EQ(results.voterTotal, 1);
    EXPECT_EQ(results.results.value(secondOption).voters, QStringList{ben.id()});
    EXPECT_FALSE(results.results.value(secondOption).mine);
    test::waitForTask(ben.chat.votePoll(pollId, {}));
    EXPECT_EQ(test::waitForTask(ana.chat.pollResults(pollId)).voterTotal, 0) << "an empty choice takes the vote back";
    test::waitForTask(ana.chat.closePoll(pollId));
    ASSERT_TRUE(
        seen.waitForLatest([](const QList<ChatMessage> &list) { return list[3].poll && list[3].poll->closed; }));
}

TEST_F(ChatOverBackend, ReactionsReachTheOtherWithinTheReadPeriodAndTheReactingUserAtOnce)
{
    test::waitForTask(ana.chat.send(room, u"좋은 아침"_s, newMessageId()));
    // The id is read back from the room; it holds one message, so the first is the one just sent.
    const QString message = test::waitForTask(firstValue(ana.chat.watchMessages(room))).first().id;
    StreamRecorder<QList<MessageReaction>> anaSees(ana.chat.watchReactions(room));
    StreamRecorder<QList<MessageReaction>> benSees(ben.chat.watchReactions(room));
    // Both streams have given their opening list before the reaction, so what follows is an update
    // to each.
    ASSERT_TRUE(anaSees.waitForValues(1) && benSees.waitForValues(1));

    // Ben's clock is never advanced in this test, so his own reaction cannot reach him through a
    // timed read.
    test::waitForTask(ben.chat.react(room, message, ReactionKind(ReactionKind::heart)));
    EXPECT_TRUE(benSees.waitForLatest([](const QList<MessageReaction> &list) { return list.size() == 1; }))
        << "the reacting user sees it without waiting for the timer";
    // Moves Ana's clock past her read period, so she reads the reactions again without the test
    // waiting five real seconds.
    ana.scheduler.advance(5s);
    ASSERT_TRUE(anaSees.waitForLatest([&](const QList<MessageReaction> &list) {
        return list.size() == 1 && list.first().userId == ben.id() && list.first().kind == ReactionKind::heart;
    }));
    // Reacting is a switch: the same user, message and kind a second time removes the reaction,
    // and Ana's list goes from one entry back to none.
    test::waitForTask(ben.chat.react(room, message, ReactionKind(ReactionKind::heart)));
    ana.scheduler.advance(5s);
    ASSERT_TRUE(anaSees.waitForLatest([](const QList<MessageReaction> &list) { return list.isEmpty(); }))
        << "the same reaction again takes it back";
}

TEST_F(ChatOverBackend, PinningAndUnpinningReachBothSides)
{
    test::waitForTask(ana.chat.send(room, u"공지"_s, newMessageId()));
    const QString message = test::waitForTask(firstValue(ana.chat.watchMessages(room))).first().id;
    StreamRecorder<std::optional<QString>> pinned(ben.chat.watchPinnedMessageId(room));
    ASSERT_TRUE(pinned.waitForValues(1));
    // The opening value has to be an explicit absence, so a watcher can tell a room without a pin
    // from one not yet read.
    EXPECT_EQ(pinned.values.first(), std::nullopt);
    test::waitForTask(ana.chat.pinMessage(room, message));
    ASSERT_TRUE(pinned.waitForLatest([&](const auto &id) { return id == message; }));
    // Ben takes down what Ana pinned: the pin belongs to the room and not to the one who set it.
    test::waitForTask(ben.chat.unpinMessage(room));
    ASSERT_TRUE(pinned.waitForLatest([](const auto &id) { return !id; }));
}

TEST_F(ChatOverBackend, UnreadCountsFallWhenTheOtherReadsAndTheirReadTimeArrives)
{
    // This is Ana's view of Ben's read time, opened before he has read anything, so that his later
    // reading arrives as a change.
    StreamRecorder<std::optional<MicroDateTime>> benRead(ana.chat.watchOtherReadAt(room, ben.id()));
    ASSERT_TRUE(benRead.waitForValues(1));
    EXPECT_EQ(benRead.values.first(), std::nullopt) << "never read";
    // Three different texts let the room list be checked twice over: an unread count of 3, and the
    // third text as the last body.
    for (const QString &text : {u"하나"_s, u"둘"_s, u"셋"_s})
        test::waitForTask(ana.chat.send(room, text, newMessageId()));
    const QList<Conversation> before = test::waitForTask(ben.chat.conversations());
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before.first().unread, 3);
    EXPECT_EQ(before.first().lastBody, u"셋"_s);
    EXPECT_EQ(before.first().lastSenderId, ana.id());
    EXPECT_EQ(test::waitForTask(ana.chat.conversations()).first().unread, 0) << "one's own messages are read";

    // One call settles the whole room, taking Ben's count from 3 to 0 without naming a message.
    test::waitForTask(ben.chat.markRead(room));
    EXPECT_EQ(test::waitForTask(ben.chat.conversations()).first().unread, 0);
    ASSERT_TRUE(benRead.waitForLatest([](const auto &at) { return at.has_value(); }));
    const QList<ChatMessage> messages = test::waitForTask(firstValue(ana.chat.watchMessages(room)));
    // Ana's three messages are set against the read time Ben's call produced. An empty result
    // means that time covers the last of them too.
    EXPECT_TRUE(unreadOwnMessageIds(messages, ana.id(), benRead.values.last()).isEmpty());
}

TEST_F(ChatOverBackend, ABlockedUsersMessagesAreRefusedWithTheBlockedMessage)
{
    // The block is made with a direct server call on Ana's account, outside the chat service, so
    // Ben's service has to learn of it from the server.
    test::waitForTask(ana.account.client().rpc(u"block_user"_s, {{u"p_user"_s, ben.id()}}));
    EXPECT_EQ(test::failureMessageOf(ben.chat.send(room, u"안녕"_s, newMessageId())),
              u"이 대화방에는 메시지를 보낼 수 없어요"_s);
    // The room stays in Ben's list after the block; what changes is that it can no longer be
    // written in.
    const QList<Conversation> rooms = test::waitForTask(ben.chat.conversations());
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_FALSE(rooms.first().canSend);
}

// After Ana blocks Ben, nothing more is written in their room, whoever tries.
TEST_F(ChatOverBackend, ABlockRefusesEveryActionInTheRoomToBothWithTheBlockedMessage)
{
    // The content has to exist before the block, which refuses new messages. Ben makes the plan
    // and the poll, so below Ana is the one to accept the plan and Ben closes a poll of his own.
    test::waitForTask(ana.chat.send(room, u"안녕"_s, newMessageId()));
    test::waitForTask(ben.chat.sendPlan(
        room, PlanProposal{.title = u"저녁"_s, .start = test::at(2026, 3, 6, 19), .end = test::at(2026, 3, 6, 21)},
        newMessageId(), newMessageId()));
    test::waitForTask(ben.chat.createPoll(room, PollDraft{.question = u"어디서?"_s, .options = {u"강남"_s, u"홍대"_s}},
                                          newMessageId()));
    const QList<ChatMessage> messages = test::waitForTask(firstValue(ana.chat.watchMessages(room)));
    ASSERT_EQ(kindsOf(messages), (QStringList{u"text"_s, u"plan"_s, u"poll"_s}));
    const QString text = messages[0].id;
    const QString plan = messages[1].id;
    const QString poll = messages[2].id;
    const QString firstOption = messages[2].poll->options[0].id;
    test::waitForTask(ana.account.client().rpc(u"block_user"_s, {{u"p_user"_s, ben.id()}}));

    const ReactionKind heart(ReactionKind::heart);
    // Each row holds an action and who tries it. The action starts when the loop calls it with
    // that user's service, not when the table is built, so the probes run one after another. They
    // capture the ids above by reference, which must outlive the loop.
    const struct {
        const char *what;
        Chatter *who;
        std::function<QCoro::Task<>(SupabaseChatService &)> act;
    } probes[] = {
        {"react", &ben, [&](SupabaseChatService &chat) { return chat.react(room, text, heart); }},
        {"react", &ana, [&](SupabaseChatService &chat) { return chat.react(room, plan, heart); }},
        {"pin", &ben, [&](SupabaseChatService &chat) { return chat.pinMessage(room, text); }},
        {"pin", &ana, [&](SupabaseChatService &chat) { return chat.pinMessage(room, plan); }},
        {"unpin", &ben, [&](SupabaseChatService &chat) { return chat.unpinMessage(room); }},
        {"unpin", &ana, [&](SupabaseChatService &chat) { return chat.unpinMessage(room); }},
        {"vote", &ben, [&](SupabaseChatService &chat) { return chat.votePoll(poll, {firstOption}); }},
        {"vote", &ana, [&](SupabaseChatService &chat) { return chat.votePoll(poll, {firstOption}); }},
        {"close the poll", &ben, [&](SupabaseChatService &chat) { return chat.closePoll(poll); }},
        {"accept the plan", &ana, [&](SupabaseChatService &chat) { return chat.acceptPlan(plan); }},
        {"send", &ben, [&](SupabaseChatService &chat) { return chat.send(room, u"안녕"_s, newMessageId()); }},
        {"send", &ana, [&](SupabaseChatService &chat) { return chat.send(room, u"안녕"_s, newMessageId()); }},
    };
    for (const auto &probe : probes) {
        // The one who blocked gets the same words as the one blocked, and the added text tells
        // which of the two a failed row belongs to.
        EXPECT_EQ(test::failureMessageOf(probe.act(probe.who->chat)), u"이 대화방에는 메시지를 보낼 수 없어요"_s)
            << probe.what << " by " << (probe.who == &ana ? "the one who blocked" : "the one blocked");
    }
    // Ana's refused acceptance must leave no trace, so her calendar is read afresh after the
    // probes.
    EXPECT_EQ(test::waitForTask(firstValue(ana.calendar.watchAll())).size(), 0) << "no plan in a calendar";
}

// Reading is not posting: the one blocked still counts what they have not read and marks it read,
// and the one who blocked marks the room read too.
TEST_F(ChatOverBackend, ABlockLeavesBothMarkingTheRoomRead)
{
    for (const QString &text : {u"하나"_s, u"둘"_s})
        test::waitForTask(ana.chat.send(room, text, newMessageId()));
    test::waitForTask(ana.account.client().rpc(u"block_user"_s, {{u"p_user"_s, ben.id()}}));
    // The block does not hide what was sent before it: both messages still count as unread for
    // Ben.
    EXPECT_EQ(test::waitForTask(ben.chat.conversations()).first().unread, 2);

    test::waitForTask(ben.chat.markRead(room));
    EXPECT_EQ(test::waitForTask(ben.chat.conversations()).first().unread, 0);
    test::waitForTask(ana.chat.markRead(room));
    // Read times still cross the block, here from Ana, who made it, to Ben.
    EXPECT_TRUE(test::waitForTask(firstValue(ben.chat.watchOtherReadAt(room, ana.id()))).has_value());
}

// Once the friendship ends, their room takes no more writing from either: no plan accepted, no
// reaction, no notice.
TEST_F(ChatOverBackend, FormerFriendsNeitherAcceptReactNorPinInTheirRoom)
{
    test::waitForTask(ana.chat.sendPlan(
        room, PlanProposal{.title = u"저녁"_s, .start = test::at(2026, 3, 6, 19), .end = test::at(2026, 3, 6, 21)},
        newMessageId(), newMessageId()));
    const QString plan = test::waitForTask(firstValue(ben.chat.watchMessages(room))).first().id;
    // The filter matches Ben as the addressee, so the test relies on the friendship being stored
    // with Ana as the one who asked. Were no row matched, the two would still be friends and the
    // probes below would not be refused.
    test::waitForTask(ben.account.client().from(u"friendships"_s).eq(u"addressee_id"_s, ben.id()).delete_());

    const ReactionKind heart(ReactionKind::heart);
    // The actions are run as in the blocked room, but here the plan message serves as the target
    // for reactions and pins as well, so one message is enough.
    const struct {
        const char *what;
        Chatter *who;
        std::function<QCoro::Task<>(SupabaseChatService &)> act;
    } probes[] = {
        {"accept the plan", &ben, [&](SupabaseChatService &chat) { return chat.acceptPlan(plan); }},
        {"react", &ben, [&](SupabaseChatService &chat) { return chat.react(room, plan, heart); }},
        {"react", &ana, [&](SupabaseChatService &chat) { return chat.react(room, plan, heart); }},
        {"pin", &ben, [&](SupabaseChatService &chat) { return chat.pinMessage(room, plan); }},
        {"pin", &ana, [&](SupabaseChatService &chat) { return chat.pinMessage(room, plan); }},
        {"unpin", &ben, [&](SupabaseChatService &chat) { return chat.unpinMessage(room); }},
    };
    for (const auto &probe : probes) {
        // An ended friendship has its own wording, distinct from that of a block.
        EXPECT_EQ(test::failureMessageOf(probe.act(probe.who->chat)), u"친구가 아니라서 메시지를 보낼 수 없어요"_s)
            << probe.what << " by " << (probe.who == &ana ? "the proposer" : "the other");
    }
    EXPECT_EQ(test::waitForTask(firstValue(ana.calendar.watchAll())).size(), 0) << "no plan in a calendar";
    EXPECT_EQ(test::waitForTask(firstValue(ben.calendar.watchAll())).size(), 0);
    // Reading still works for a former friend, which lets these two lines show that no reaction
    // and no pin was stored.
    EXPECT_TRUE(test::waitForTask(firstValue(ben.chat.watchReactions(room))).isEmpty());
    EXPECT_EQ(test::waitForTask(firstValue(ben.chat.watchPinnedMessageId(room))), std::nullopt);
}

TEST_F(ChatOverBackend, UpcomingPlansListThePlansOfTheUsersRoomsFromTheGivenStart)
{
    // Runs from 23:00 on 4 March to 01:00 on the 5th. It is still going on at the midnight asked
    // for, but it is left out because the start decides.
    test::waitForTask(ana.chat.sendPlan(
        room, PlanProposal{.title = u"어제"_s, .start = test::at(2026, 3, 4, 23), .end = test::at(2026, 3, 5, 1)},
        newMessageId(), newMessageId()));
    // Starts exactly at the time asked for, so its presence shows that the bound itself is
    // included.
    test::waitForTask(ana.chat.sendPlan(
        room, PlanProposal{.title = u"자정"_s, .start = test::at(2026, 3, 5, 0), .end = test::at(2026, 3, 5, 1)},
        newMessageId(), newMessageId()));
    const QList<UpcomingPlan> plans = test::waitForTask(ben.chat.upcomingPlans(test::at(2026, 3, 5)));
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().title, u"자정"_s);
    EXPECT_EQ(plans.first().conversationId, room);
    EXPECT_EQ(plans.first().senderId, ana.id());
}

TEST_F(ChatOverBackend, SomeoneOutsideARoomSeesNothingOfItOverRestOrRealtime)
{
    // Cleo is signed in but is not a member of the room, so her empty results come from lacking
    // membership and not from lacking a session.
    Chatter cleo(u"클레오"_s);
    test::waitForTask(ana.chat.send(room, u"둘만의 이야기"_s, newMessageId()));
    StreamRecorder<QList<ChatMessage>> outside(cleo.chat.watchMessages(room));
    StreamRecorder<InboxChange> outsideInbox(cleo.chat.watchInbox());
    StreamRecorder<InboxChange> benInbox(ben.chat.watchInbox());
    // Watching a room one is not in gives an empty list, not an error, so the recorder does get an
    // opening value.
    ASSERT_TRUE(outside.waitForValues(1));
    EXPECT_TRUE(outside.values.first().isEmpty());
    // Both inbox channels have joined on the gateway before the message one of them must not hear.
    const auto inboxJoined = [](const Chatter &chatter) {
        // The backend is asked which channels this user has joined, because a service gives no
        // sign of its own here that its subscription is ready. Without the check, an inbox that
        // had not joined yet would look like one that rightly heard nothing.
        return std::ranges::any_of(test::LocalBackend::shared().joinedChannels(chatter.id()),
                                   [](const QString &topic) { return topic.startsWith(u"realtime:inbox-"_s); });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return inboxJoined(cleo) && inboxJoined(ben); }, 5'000));
    test::waitForTask(ana.chat.send(room, u"또 하나"_s, newMessageId()));
    // Ben's inbox hearing the message proves it was announced. The pause after it gives a stray
    // copy time to reach Cleo, since an absence cannot be waited for in any other way.
    ASSERT_TRUE(benInbox.waitForValues(1)) << "a member's inbox hears of it";
    QTest::qWait(300);
    EXPECT_TRUE(outsideInbox.values.isEmpty());
    EXPECT_EQ(outside.values.size(), 1) << "no row reached the outsider";
    // Queries the table itself with Cleo's client, so the empty answer comes from the server and
    // not from filtering in the chat service.
    const QJsonArray rows = test::waitForTask(
        cleo.account.client().from(u"messages"_s).select(u"id"_s).eq(u"conversation_id"_s, room).get());
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(test::waitForTask(cleo.chat.conversations()).isEmpty());
    // An outsider is told that the room is not found, which gives away nothing about whether it
    // exists.
    EXPECT_EQ(test::failureMessageOf(cleo.chat.send(room, u"끼어들기"_s, newMessageId())),
              u"처리하지 못했어요 (conversation not found)"_s);
    EXPECT_EQ(test::failureMessageOf(cleo.chat.pollResults(QUuid::createUuid().toString(QUuid::WithoutBraces))),
              u"처리하지 못했어요 (message not found)"_s);
}

TEST_F(ChatOverBackend, EachKindOfSendRepeatedUnderItsIdIsStoredOnce)
{
    const EventCard card{.title = u"회의"_s, .start = test::at(2026, 3, 5, 9), .end = test::at(2026, 3, 5, 10)};
    const PlanProposal plan{.title = u"저녁"_s, .start = test::at(2026, 3, 6, 19), .end = test::at(2026, 3, 6, 21)};
    const PollDraft poll{.question = u"어디서?"_s, .options = {u"강남"_s, u"홍대"_s}};
    // Every sender takes the message id from outside, so the loop can repeat a send exactly. A
    // client that lost the reply to its first try can then send again without making a second
    // message.
    const struct {
        const char *kind;
        std::function<QCoro::Task<>(const QString &id)> send;
    } sends[] = {
        {"text", [&](const QString &id) { return ana.chat.send(room, u"안녕"_s, id); }},
        {"event card", [&](const QString &id) { return ana.chat.sendEventCard(room, card, id); }},
        {"plan", [&](const QString &id) { return ana.chat.sendPlan(room, plan, id, newMessageId()); }},
        {"poll", [&](const QString &id) { return ana.chat.createPoll(room, poll, id); }},
    };
    QStringList ids;
    for (const auto &each : sends) {
        ids.append(newMessageId());
        // The same id goes out twice in a row. Four kinds sent twice make eight calls, and four
        // messages must remain.
        test::waitForTask(each.send(ids.last()));
        test::waitForTask(each.send(ids.last()));
    }
    const QList<ChatMessage> messages = test::waitForTask(firstValue(ben.chat.watchMessages(room)));
    QStringList stored;
    for (const ChatMessage &message : messages)
        stored.append(message.id);
    // Comparing whole lists covers three things at once: nothing doubled, the sender's ids kept,
    // and the order of sending kept.
    EXPECT_EQ(stored, ids) << "one message of each, under the ids the sender made";
    EXPECT_EQ(kindsOf(messages), (QStringList{u"text"_s, u"event_card"_s, u"plan"_s, u"poll"_s}));
}

// The entries of the user's calendar with this title, as the events stream lists them last.
QList<Event> entriesTitled(const StreamRecorder<QList<Event>> &calendar, const QString &title)
{
    QList<Event> found;
    // Before the stream has given its first list there is no last one to take, so an empty list
    // stands in and the search finds nothing.
    for (const Event &event : calendar.values.isEmpty() ? QList<Event>{} : calendar.values.last()) {
        if (event.title == title)
            found.append(event);
    }
    return found;
}

TEST_F(ChatOverBackend, AnAcceptedPlanReachesBothCalendarsOnceAtItsTimes)
{
    // Both recorders are open and have given a first list before the plan is accepted, so the
    // entries must arrive through the streams.
    StreamRecorder<QList<Event>> anas(ana.calendar.watchAll());
    StreamRecorder<QList<Event>> bens(ben.calendar.watchAll());
    ASSERT_TRUE(anas.waitForValues(1) && bens.waitForValues(1));
    // The half hour in the start would show a time cut down to whole hours on its way to the
    // calendar.
    const PlanProposal plan{.title = u"저녁"_s, .start = test::at(2026, 3, 6, 19, 30), .end = test::at(2026, 3, 6, 21)};
    test::waitForTask(ana.chat.sendPlan(room, plan, newMessageId(), newMessageId()));
    const QString planId = test::waitForTask(firstValue(ben.chat.watchMessages(room))).first().id;

    test::waitForTask(ben.chat.acceptPlan(planId));
    // A repeated acceptance, as from a second tap, must neither fail nor add another entry.
    test::waitForTask(ben.chat.acceptPlan(planId));
    // The condition spans two recorders, so it uses the general wait rather than the one that
    // looks at a single recorder's latest value.
    ASSERT_TRUE(StreamRecorder<QList<Event>>::waitFor([&] {
        return entriesTitled(anas, plan.title).size() == 1 && entriesTitled(bens, plan.title).size() == 1;
    })) << "both calendars hear of it through their events stream";
    for (const StreamRecorder<QList<Event>> *calendar : {&anas, &bens}) {
        const Event entry = entriesTitled(*calendar, plan.title).first();
        EXPECT_EQ(entry.startAt, plan.start);
        EXPECT_EQ(entry.endAt, plan.end);
        EXPECT_FALSE(entry.allDay);
        // The plan carries no visibility or theme of its own; the entry made from it is open to
        // everyone and has no theme.
        EXPECT_EQ(entry.visibility, EventVisibility::everyone);
        EXPECT_FALSE(entry.themeId);
        EXPECT_EQ(entry.id, entriesTitled(anas, plan.title).first().id) << "one id, from the plan";
    }
    // A fresh read of the stored entries settles the count, as a recorder might not have heard of
    // a late duplicate yet.
    EXPECT_EQ(test::waitForTask(firstValue(ana.calendar.watchAll())).size(), 1) << "accepted twice, kept once";
    EXPECT_EQ(test::waitForTask(firstValue(ben.calendar.watchAll())).size(), 1);
}

// A plan from midnight to midnight reads "하루 종일" on its card, and is an all-day entry in both
// calendars, kept as the program keeps one: from the day's midnight to the same.
TEST_F(ChatOverBackend, AWholeDayPlanIsAnAllDayEntry)
{
    StreamRecorder<QList<Event>> anas(ana.calendar.watchAll());
    StreamRecorder<QList<Event>> bens(ben.calendar.watchAll());
    ASSERT_TRUE(anas.waitForValues(1) && bens.waitForValues(1));
    // The proposal's end is the midnight after the day: 7 March 00:00 to 8 March 00:00 stands for
    // the 7th alone.
    const PlanProposal plan{.title = u"소풍"_s, .start = test::at(2026, 3, 7), .end = test::at(2026, 3, 8)};
    test::waitForTask(ana.chat.sendPlan(room, plan, newMessageId(), newMessageId()));
    test::waitForTask(ben.chat.acceptPlan(test::waitForTask(firstValue(ben.chat.watchMessages(room))).first().id));
    ASSERT_TRUE(StreamRecorder<QList<Event>>::waitFor(
        [&] { return entriesTitled(anas, plan.title).size() == 1 && entriesTitled(bens, plan.title).size() == 1; }));
    for (const StreamRecorder<QList<Event>> *calendar : {&anas, &bens}) {
        const Event entry = entriesTitled(*calendar, plan.title).first();
        EXPECT_TRUE(entry.allDay);
        EXPECT_EQ(entry.startAt, test::at(2026, 3, 7));
        // The end moves from 8 March in the proposal to 7 March in the entry, because an all-day
        // entry names its last day. Kept as the 8th, it would cover two days.
        EXPECT_EQ(entry.endAt, test::at(2026, 3, 7));
        EXPECT_EQ(entry.days().last, QDate(2026, 3, 7)) << "the one day only";
    }
}

TEST_F(ChatOverBackend, APlanOutsideTheCalendarsYearsIsRefusedWithTheServersReason)
{
    // The start is within the allowed years and the end is not, so the refusal shows that the end
    // is checked as well.
    const PlanProposal plan{.title = u"만년"_s, .start = test::at(2026, 3, 7), .end = test::at(9999, 12, 31)};
    // The server's own reason is passed on in brackets after the general failure text.
    EXPECT_EQ(test::failureMessageOf(ana.chat.sendPlan(room, plan, newMessageId(), newMessageId())),
              u"처리하지 못했어요 (invalid payload: a plan must lie in the years 2000 to 2100)"_s);
    // The refused plan leaves no message behind, read from the other side of the room.
    EXPECT_TRUE(test::waitForTask(firstValue(ben.chat.watchMessages(room))).isEmpty());
}

// Three users for the group tests. Ana is made friends with Ben and with Cleo, but those two are
// not made friends with each other, so the groups here show that being the creator's friend is
// enough to be included.
class GroupsOverBackend : public ::testing::Test
{
protected:
    GroupsOverBackend()
    {
        test::makeFriends(ana.account, ben.account);
        test::makeFriends(ana.account, cleo.account);
    }

    Chatter ana{u"아나"_s};
    Chatter ben{u"벤"_s};
    Chatter cleo{u"클레오"_s};
};

TEST_F(GroupsOverBackend, AGroupWithoutATitleIsNamedAfterItsMembersAndLeavingShowsInTheMemberList)
{
    const QString group = test::waitForTask(ana.chat.createGroup({ben.id(), cleo.id()}, std::nullopt));
    const QList<Conversation> rooms = test::waitForTask(ben.chat.conversations());
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms.first().kind, u"group"_s);
    EXPECT_FALSE(rooms.first().title);
    // With no title, the name is put together for the one looking: Ben reads Ana and Cleo, without
    // himself.
    EXPECT_EQ(rooms.first().name, u"아나·클레오"_s);
    EXPECT_FALSE(rooms.first().memberIds->contains(ben.id())) << "one's own id is not among the members";

    StreamRecorder<QList<GroupMember>> members(ana.chat.watchGroupMembers(group));
    // The member list counts the watcher too, so it has three entries, unlike the room's member
    // ids, which leave out one's own.
    ASSERT_TRUE(members.waitForLatest([](const auto &list) { return list.size() == 3; }));
    EXPECT_TRUE(members.values.last().first().isMe) << "in the order they joined";
    // Ana's clock has not been moved, so the shorter list reaches her without a timed read.
    test::waitForTask(cleo.chat.leaveGroup(group));
    ASSERT_TRUE(members.waitForLatest([](const auto &list) { return list.size() == 2; }));

    test::waitForTask(ana.chat.renameGroup(group, u"주말 모임"_s));
    EXPECT_EQ(test::waitForTask(ben.chat.conversations()).first().name, u"주말 모임"_s);
    test::waitForTask(ana.chat.addGroupMembers(group, {cleo.id()}));
    // Throws away the lists recorded so far, so the wait below needs one that arrives from here
    // on. Ten virtual seconds bring on the timed read that shows Cleo back in the group.
    members.values.clear();
    ana.scheduler.advance(10s);
    ASSERT_TRUE(members.waitForLatest([](const auto &list) { return list.size() == 3; }));
}

TEST_F(GroupsOverBackend, GroupsRefuseTooFewTooManyAndStrangersWithTheirMessages)
{
    // Twenty invited and Ana herself make 21, one over the limit. The ids belong to nobody, yet
    // the size message is the one given, so the size is judged before friendship.
    QStringList strangers;
    for (int i = 0; i < 20; ++i)
        strangers.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
    EXPECT_EQ(test::failureMessageOf(ana.chat.createGroup(strangers, u"너무 많음"_s)), u"단체방은 최대 20명까지예요"_s);
    EXPECT_EQ(test::failureMessageOf(ana.chat.createGroup({ben.id()}, std::nullopt)), u"친구를 2명 이상 골라 주세요"_s);
    // Two people are enough for the size, so this gets as far as the friendship check, where one
    // stranger is enough to refuse the whole group.
    EXPECT_EQ(test::failureMessageOf(ana.chat.createGroup({ben.id(), strangers.first()}, std::nullopt)),
              u"친구가 아니라서 메시지를 보낼 수 없어요"_s);
    const QString group = test::waitForTask(ana.chat.createGroup({ben.id(), cleo.id()}, u"셋"_s));
    // The limit counts those already in: three members and 18 more make 21.
    EXPECT_EQ(test::failureMessageOf(ana.chat.addGroupMembers(group, strangers.mid(0, 18))),
              u"단체방은 최대 20명까지예요"_s);
}

// A busy room past the server's row cap (1,000 on a hosted project, 2 here): every list reads whole.
class GroupsPastTheRowCap : public GroupsOverBackend
{
protected:
    // The row cap is set on the backend that the tests share, so it has to be lifted even when a
    // test fails, or later tests would read under it.
    void TearDown() override { test::LocalBackend::shared().control(u"reset"_s); }

    static void capReadsAt(int rows)
    {
        ASSERT_EQ(test::LocalBackend::shared().control(u"max-rows"_s, {{u"rows"_s, rows}}).status, 200);
    }
};

TEST_F(GroupsPastTheRowCap, RoomsReactionsPlansMembersAndPollResultsArriveWhole)
{
    (void)test::waitForTask(ana.chat.openDm(ben.id()));
    (void)test::waitForTask(ana.chat.openDm(cleo.id()));
    // With the two direct rooms above, Ana now has three rooms, one more than the cap set further
    // down.
    const QString group = test::waitForTask(ana.chat.createGroup({ben.id(), cleo.id()}, u"셋"_s));
    // Gives three plans, on 5, 6 and 7 March, all after the 1 March asked for below.
    for (int day = 5; day <= 7; ++day) {
        test::waitForTask(ana.chat.sendPlan(
            group,
            PlanProposal{.title = u"약속"_s, .start = test::at(2026, 3, day, 10), .end = test::at(2026, 3, day, 11)},
            newMessageId(), newMessageId()));
    }
    test::waitForTask(ana.chat.createPoll(
        group,
        PollDraft{.question = u"어디"_s, .options = {u"가"_s, u"나"_s, u"다"_s}, .multi = false, .anonymous = false},
        newMessageId()));
    test::waitForTask(ana.chat.send(group, u"하나"_s, newMessageId()));
    test::waitForTask(ana.chat.send(group, u"둘"_s, newMessageId()));
    const QList<ChatMessage> messages = test::waitForTask(firstValue(ana.chat.watchMessages(group)));
    QString pollId;
    // Finds the poll's id and has the three users react to the two text messages, which makes 2 ×
    // 3 = 6 reactions. The plans and the poll get none.
    for (const ChatMessage &message : messages) {
        if (message.kind == MessageKind::poll)
            pollId = message.id;
        if (message.kind != MessageKind::text)
            continue;
        for (Chatter *chatter : {&ana, &ben, &cleo})
            test::waitForTask(chatter->chat.react(group, message.id, ReactionKind(ReactionKind::like)));
    }
    ASSERT_FALSE(pollId.isEmpty());

    // The cap comes after the room is filled, so it bears on the reads under test. Each list below
    // has more than two entries, so a single capped answer would fall short: the six reactions,
    // for one, need at least three answers of two.
    capReadsAt(2);
    EXPECT_EQ(test::waitForTask(ana.chat.conversations()).size(), 3);
    EXPECT_EQ(test::waitForTask(ben.chat.upcomingPlans(test::at(2026, 3, 1))).size(), 3);
    EXPECT_EQ(test::waitForTask(firstValue(ben.chat.watchReactions(group))).size(), 6);
    EXPECT_EQ(test::waitForTask(firstValue(ben.chat.watchGroupMembers(group))).size(), 3);
    // Nobody has voted, yet there are three results: an option without votes is listed too.
    EXPECT_EQ(test::waitForTask(ben.chat.pollResults(pollId)).results.size(), 3);
}

TEST_F(GroupsOverBackend, AGroupPlanReachesTheProposerOnTheFirstAcceptanceAndEveryAccepter)
{
    const QString group = test::waitForTask(ana.chat.createGroup({ben.id(), cleo.id()}, u"셋"_s));
    // Ana and Cleo are followed live because the moment their entry appears matters here; Ben's
    // calendar is read once at the end.
    StreamRecorder<QList<Event>> anas(ana.calendar.watchAll());
    StreamRecorder<QList<Event>> cleos(cleo.calendar.watchAll());
    ASSERT_TRUE(anas.waitForValues(1) && cleos.waitForValues(1));
    const PlanProposal plan{.title = u"등산"_s, .start = test::at(2026, 3, 14, 7), .end = test::at(2026, 3, 14, 15)};
    test::waitForTask(ana.chat.sendPlan(group, plan, newMessageId(), newMessageId()));
    const QString planId = test::waitForTask(firstValue(ben.chat.watchMessages(group))).first().id;

    test::waitForTask(ben.chat.acceptPlan(planId));
    ASSERT_TRUE(StreamRecorder<QList<Event>>::waitFor([&] { return entriesTitled(anas, plan.title).size() == 1; }))
        << "the proposer's entry comes with the first acceptance";
    // Checked once Ana's entry has arrived and before Cleo answers, so being in the group alone
    // puts nothing in a calendar.
    EXPECT_TRUE(entriesTitled(cleos, plan.title).isEmpty()) << "nothing for who has not answered";
    // The second acceptance adds Cleo's entry. Ana already has hers from Ben's, so her count below
    // must stay at 1.
    test::waitForTask(cleo.chat.acceptPlan(planId));
    ASSERT_TRUE(StreamRecorder<QList<Event>>::waitFor([&] { return entriesTitled(cleos, plan.title).size() == 1; }));
    EXPECT_EQ(entriesTitled(cleos, plan.title).first().startAt, plan.start);
    EXPECT_EQ(test::waitForTask(firstValue(ana.calendar.watchAll())).size(), 1) << "the proposer's entry once";
    EXPECT_EQ(test::waitForTask(firstValue(ben.calendar.watchAll())).size(), 1);
}

// A block between the proposer and a member, whoever made it, keeps that member's acceptance out of
// the proposer's plan and out of both calendars, with words that fit a room still open to them.
TEST_F(GroupsOverBackend, AMemberPartedFromTheProposerByABlockCannotAcceptTheirPlan)
{
    const QString group = test::waitForTask(ana.chat.createGroup({ben.id(), cleo.id()}, u"셋"_s));
    const PlanProposal plan{.title = u"등산"_s, .start = test::at(2026, 3, 14, 7), .end = test::at(2026, 3, 14, 15)};
    test::waitForTask(ana.chat.sendPlan(group, plan, newMessageId(), newMessageId()));
    const QString planId = test::waitForTask(firstValue(ben.chat.watchMessages(group))).first().id;
    // One block in each direction: Ana blocks Ben, and Cleo blocks Ana. Both come after the plan
    // was sent and its id read, so the plan is already there to be accepted.
    test::waitForTask(ana.account.client().rpc(u"block_user"_s, {{u"p_user"_s, ben.id()}}));
    test::waitForTask(cleo.account.client().rpc(u"block_user"_s, {{u"p_user"_s, ana.id()}}));

    for (Chatter *member : {&ben, &cleo}) {
        EXPECT_EQ(test::failureMessageOf(member->chat.acceptPlan(planId)), u"이 약속에는 참석할 수 없어요"_s)
            << (member == &ben ? "blocked by the proposer" : "who blocked the proposer");
        // Read after each refusal, so an entry written before the acceptance was turned down would
        // show.
        EXPECT_TRUE(test::waitForTask(firstValue(member->calendar.watchAll())).isEmpty());
    }
    EXPECT_TRUE(test::waitForTask(firstValue(ana.calendar.watchAll())).isEmpty()) << "nothing in the proposer's";
    // The plan is read again as the proposer sees it, where neither refused member may be listed
    // among those who accepted.
    const QList<ChatMessage> messages = test::waitForTask(firstValue(ana.chat.watchMessages(group)));
    ASSERT_TRUE(messages.first().plan);
    EXPECT_TRUE(messages.first().plan->acceptedBy.isEmpty());
}

} // namespace
} // namespace velto
