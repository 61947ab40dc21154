/*
 * Runs the chat service's watch calls through ChatWire and checks both what a StreamRecorder
 * receives and which requests and realtime frames reach the fake server. A test sets the answer
 * for a table's path, listens, then takes the topic from the recorded join and pushes row changes
 * down that channel. Reaction and group member tests mainly count requests, because a timer or a
 * change makes those lists read again; the other stream tests compare delivered values and errors.
 * Virtual time moves when a test advances it, but replies travel in real time, so settleWire has
 * to run before a count can be taken as final.
 */
#include "chat_wire.h"
#include "services/chat/inbox_stream.h"
#include "support/record_ids.h"
#include "support/settle.h"
#include "support/stream_recorder.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The live streams of a room and the inbox, over a fake server's realtime and tables, with the
// pulled lists' timers on virtual time.
namespace velto {
namespace {

using test::ChatWire;
using test::StreamRecorder;

// The query is matched while still percent-encoded, %2C being a comma. These three columns are
// what the pulled list asks for, which tells its reads apart from the change stream's reads of the
// same path.
constexpr QByteArrayView kReactionRead = "select=message_id%2Cuser_id%2Ckind";

// The message and the room are fixed, so two rows with the same user are a repeat for one message.
QJsonObject reactionRow(const QString &user, const QString &kind)
{
    return {{u"message_id"_s, u"m1"_s}, {u"user_id"_s, user}, {u"kind"_s, kind}, {u"conversation_id"_s, u"c1"_s}};
}

// The reads of a pulled reaction list so far (the change stream reads the table too, in full).
qsizetype reactionReads(const ChatWire &wire)
{
    qsizetype reads = 0;
    for (const test::RecordedRequest &request : wire.requestsTo("/rest/v1/message_reactions"))
        reads += request.query().contains(kReactionRead) ? 1 : 0;
    return reads;
}

QStringList joinedTopics(const ChatWire &wire)
{
    // Keeps the order of the recorded frames. Tests push changes to a topic found here instead of
    // spelling it out, as inbox names are made while the test runs.
    QStringList topics;
    for (const QJsonObject &join : wire.server.framesOf(u"phx_join"_s))
        topics.append(join.value("topic"_L1).toString());
    return topics;
}

QStringList leftTopics(const ChatWire &wire)
{
    QStringList topics;
    for (const QJsonObject &leave : wire.server.framesOf(u"phx_leave"_s))
        topics.append(leave.value("topic"_L1).toString());
    return topics;
}

// Lets every reply and delivery under way land, without moving virtual time.
void settleWire(ChatWire &wire)
{
    // qWait runs the real event loop so that network traffic can move. One pass is not enough,
    // because a reply can set off another request: the change stream's first list makes a pulled
    // list read again. The rounds add up to about 100 ms, which is the time a stray read gets to
    // show up before a test claims there was none.
    for (int round = 0; round < 5; ++round) {
        QTest::qWait(20);
        test::settle(wire.scheduler);
    }
}

// The fake server looks up answers by path and ignores the query, so every room gets the same
// reaction rows until a test replaces the answer.
class PulledReactions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Three rows come down to one reaction: wow is not a known kind, and of the two rows of u1
        // the later one, heart, stays.
        wire.answer("/rest/v1/message_reactions",
                    test::jsonReply(QJsonArray{reactionRow(u"u1"_s, u"like"_s), reactionRow(u"u2"_s, u"wow"_s),
                                               reactionRow(u"u1"_s, u"heart"_s)}));
    }

    // Listens and waits until the first read and the change stream's join have happened.
    std::unique_ptr<StreamRecorder<QList<MessageReaction>>> listen(const QString &room = u"c1"_s)
    {
        auto recorder = std::make_unique<StreamRecorder<QList<MessageReaction>>>(wire.service->watchReactions(room));
        EXPECT_TRUE(recorder->waitForValues(1));
        // The first value can arrive before the channel is joined, so the join is awaited on its
        // own. settleWire then lets the read caused by the change stream's first list finish;
        // otherwise it could land after a test has taken its starting count.
        EXPECT_TRUE(StreamRecorder<int>::waitFor([&] { return !wire.server.framesOf(u"phx_join"_s).isEmpty(); }));
        settleWire(wire);
        return recorder;
    }

    ChatWire wire;
};

TEST_F(PulledReactions, ReadsAtOnceThenEveryFiveSecondsDroppingUnknownKindsAndRepeats)
{
    const auto recorder = listen();
    const QList<MessageReaction> first = recorder->values.first();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().userId, u"u1"_s);
    EXPECT_EQ(first.first().kind, ReactionKind::heart) << "the later row of a user wins";
    const QJsonObject join = wire.server.framesOf(u"phx_join"_s).first();
    const QJsonArray changes = join["payload"_L1]["config"_L1]["postgres_changes"_L1].toArray();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first()["table"_L1].toString(), u"message_reactions"_s);
    EXPECT_EQ(changes.first()["filter"_L1].toString(), u"conversation_id=eq.c1"_s);

    // The starting count already holds the reads made while listening, and virtual time has not
    // moved yet. 4,999 ms add no read, 1 ms more completes the 5,000 and adds one, and another 5 s
    // add the second.
    const qsizetype before = reactionReads(wire);
    wire.scheduler.advance(4'999ms);
    settleWire(wire);
    EXPECT_EQ(reactionReads(wire), before) << "nothing before the period is up";
    wire.scheduler.advance(1ms);
    settleWire(wire);
    EXPECT_EQ(reactionReads(wire), before + 1);
    wire.scheduler.advance(5s);
    settleWire(wire);
    EXPECT_EQ(reactionReads(wire), before + 2);
}

TEST_F(PulledReactions, EveryChangeOfTheTableReadsAgain)
{
    const auto recorder = listen();
    const qsizetype before = reactionReads(wire);
    const QString topic = joinedTopics(wire).first();
    // Virtual time stands still here, so the timer cannot be the cause of the extra read.
    wire.server.pushChange(topic, u"INSERT"_s, u"message_reactions"_s, reactionRow(u"u3"_s, u"check"_s));
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return reactionReads(wire) == before + 1; }));
}

TEST_F(PulledReactions, AFailedReadEmitsNothingAndTheNextGoodReadEmits)
{
    const auto recorder = listen();
    // More than one read may have been delivered by now, so the count is taken here and not
    // assumed to be one.
    const qsizetype delivered = recorder->values.size();
    wire.answer("/rest/v1/message_reactions", test::refusalReply(u"boom"_s, 500));
    wire.scheduler.advance(5s);
    settleWire(wire);
    EXPECT_EQ(recorder->values.size(), delivered);
    EXPECT_EQ(recorder->errors, 0) << "a pulled list never reports errors";
    // No earlier answer contains u9, so seeing it proves that the value came from this read. It
    // also shows that the timer keeps running after a failed read.
    wire.answer("/rest/v1/message_reactions", test::jsonReply(QJsonArray{reactionRow(u"u9"_s, u"check"_s)}));
    wire.scheduler.advance(5s);
    ASSERT_TRUE(recorder->waitForValues(delivered + 1));
    EXPECT_EQ(recorder->values.last().first().userId, u"u9"_s);
}

TEST_F(PulledReactions, OwnReactionsReadThatRoomAgainAtOnceAndOtherRoomsWait)
{
    const auto here = listen(u"c1"_s);
    const auto elsewhere = listen(u"c2"_s);
    // reactionReads adds up all rooms, so this counter also looks for the room's filter in the
    // query: a read with conversation_id=eq.c1 leaves the count of c2 alone.
    const auto readsOf = [&](const char *room) {
        qsizetype reads = 0;
        for (const test::RecordedRequest &request : wire.requestsTo("/rest/v1/message_reactions"))
            reads += request.query().contains(kReactionRead) &&
                             request.query().contains(QByteArray("conversation_id=eq.") + room)
                         ? 1
                         : 0;
        return reads;
    };
    const qsizetype hereBefore = readsOf("c1");
    const qsizetype elsewhereBefore = readsOf("c2");
    // No change is pushed and no time passes, which leaves the reaction itself as the only cause
    // of a new read. The procedure has no answer set, so it gets the empty 200, and react takes
    // that as success.
    test::waitForTask(wire.service->react(u"c1"_s, u"m1"_s, ReactionKind(ReactionKind::like)));
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return readsOf("c1") == hereBefore + 1; }));
    settleWire(wire);
    EXPECT_EQ(readsOf("c2"), elsewhereBefore);
}

TEST_F(PulledReactions, AFailedReactionTriggersNoRead)
{
    const auto recorder = listen();
    const qsizetype before = reactionReads(wire);
    // The lost connection makes react fail with the text for network trouble. The counts are
    // compared after settling, so that a wrongly triggered read would have time to arrive.
    wire.answer("/rest/v1/rpc/react_message", test::FakeResponse{.hangUp = true});
    EXPECT_EQ(test::failureMessageOf(wire.service->react(u"c1"_s, u"m1"_s, ReactionKind(ReactionKind::like))),
              u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    settleWire(wire);
    EXPECT_EQ(reactionReads(wire), before);
}

TEST_F(PulledReactions, CancellingStopsTheReadsAndLeavesTheChannelAndANewStreamStartsAfresh)
{
    auto recorder = listen();
    recorder->cancel();
    // The leave frame arrives some time after cancel returns, so the test waits until every joined
    // topic has been left.
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return leftTopics(wire) == joinedTopics(wire); }));
    const qsizetype before = reactionReads(wire);
    // Tries both an own reaction and the timer: 30 s would be six periods of five seconds.
    test::waitForTask(wire.service->react(u"c1"_s, u"m1"_s, ReactionKind(ReactionKind::like)));
    wire.scheduler.advance(30s);
    settleWire(wire);
    EXPECT_EQ(reactionReads(wire), before);

    const auto again = listen();
    EXPECT_EQ(reactionReads(wire), before + 2) << "a fresh read, and one for the change stream's first list";
    // If the timer of the cancelled stream were still running, it would be due now as well and the
    // count would rise by two.
    wire.scheduler.advance(5s);
    settleWire(wire);
    EXPECT_EQ(reactionReads(wire), before + 3) << "a fresh timer";
}

TEST(PulledGroupMembers, ReadAtOnceOnChangesAndEveryTenSecondsInReplyOrder)
{
    ChatWire wire;
    // u2 stands before u1 in the reply, so finding u2 first shows that the list is not sorted by
    // id. Each row also lacks a field the other has, and both are still read.
    wire.answerProcedure("group_members", QJsonArray{QJsonObject{{u"user_id"_s, u"u2"_s}, {u"nickname"_s, u"둘"_s}},
                                                     QJsonObject{{u"user_id"_s, u"u1"_s}, {u"is_me"_s, true}}});
    // The member table stays empty, yet its first list still causes a read: the table only
    // signals, and the members come from the procedure.
    wire.answer("/rest/v1/conversation_members", test::jsonReply(QJsonArray()));
    const auto reads = [&] { return wire.requestsTo("/rest/v1/rpc/group_members").size(); };
    StreamRecorder<QList<GroupMember>> recorder(wire.service->watchGroupMembers(u"g1"_s));
    ASSERT_TRUE(recorder.waitForValues(1));
    ASSERT_EQ(recorder.values.first().size(), 2);
    EXPECT_EQ(recorder.values.first().first().userId, u"u2"_s);
    EXPECT_TRUE(recorder.values.first().last().isMe);
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return reads() == 2; })) << "the member table's first list";
    const QString topic = joinedTopics(wire).first();
    wire.server.pushChange(topic, u"UPDATE"_s, u"conversation_members"_s,
                           {{u"conversation_id"_s, u"g1"_s}, {u"user_id"_s, u"u2"_s}});
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return reads() == 3; }));
    // The three reads so far all happened without virtual time moving, so the first period ends at
    // exactly 10,000 ms.
    wire.scheduler.advance(9'999ms);
    settleWire(wire);
    EXPECT_EQ(reads(), 3);
    wire.scheduler.advance(1ms);
    settleWire(wire);
    EXPECT_EQ(reads(), 4);
    EXPECT_EQ(QJsonDocument::fromJson(wire.requestsTo("/rest/v1/rpc/group_members").last().body).object(),
              (QJsonObject{{u"p_conv"_s, u"g1"_s}}));
}

// Gives a readable row by default; a null sender makes it unreadable. The body ends in the id, so
// a test can tell whose text it got.
QJsonObject messageRow(const QString &id, const QString &createdAt, const QJsonValue &sender = u"u1"_s)
{
    return {{u"id"_s, id},
            {u"conversation_id"_s, u"c1"_s},
            {u"sender_id"_s, sender},
            {u"body"_s, u"본문 "_s + id},
            {u"kind"_s, u"text"_s},
            {u"created_at"_s, createdAt},
            {u"deleted_at"_s, QJsonValue::Null},
            {u"payload"_s, QJsonValue::Null}};
}

TEST(RoomMessages, FollowTheRoomsRowsByTimeAndAnUnreadableRowFailsOnlyItsDelivery)
{
    ChatWire wire;
    // The reply has b before a, and their times lie one microsecond apart, so the expected a, b
    // cannot simply be the order of the reply.
    wire.answer("/rest/v1/messages", test::jsonReply(QJsonArray{messageRow(u"b"_s, u"2026-03-05T09:00:00.000002Z"_s),
                                                                messageRow(u"a"_s, u"2026-03-05T09:00:00.000001Z"_s)}));
    StreamRecorder<QList<ChatMessage>> recorder(wire.service->watchMessages(u"c1"_s));
    ASSERT_TRUE(recorder.waitForValues(1));
    EXPECT_EQ(test::idsOf(recorder.values.first()), (QStringList{u"a"_s, u"b"_s}));
    const QJsonObject join = wire.server.framesOf(u"phx_join"_s).first();
    EXPECT_EQ(join["payload"_L1]["config"_L1]["postgres_changes"_L1][0]["filter"_L1].toString(),
              u"conversation_id=eq.c1"_s);
    const QString topic = joinedTopics(wire).first();

    // The null sender turns this delivery into an error. The stream stays open, and once the
    // update brings a sender, the next value holds all three messages.
    wire.server.pushChange(topic, u"INSERT"_s, u"messages"_s,
                           messageRow(u"c"_s, u"2026-03-05T09:01:00Z"_s, QJsonValue::Null));
    ASSERT_TRUE(recorder.waitForErrors(1));
    wire.server.pushChange(topic, u"UPDATE"_s, u"messages"_s, messageRow(u"c"_s, u"2026-03-05T09:01:00Z"_s));
    ASSERT_TRUE(recorder.waitForValues(2));
    EXPECT_EQ(test::idsOf(recorder.values.last()), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(recorder.values.last().last().body, u"본문 c"_s);
}

TEST(RoomPins, NoneWithoutAPinTheIdWhenPinnedAndAnIdThatIsNoTextIsAnError)
{
    ChatWire wire;
    const QJsonObject room{{u"id"_s, u"c1"_s}, {u"pinned_message_id"_s, QJsonValue::Null}};
    wire.answer("/rest/v1/conversations", test::jsonReply(QJsonArray{room}));
    StreamRecorder<std::optional<QString>> recorder(wire.service->watchPinnedMessageId(u"c1"_s));
    ASSERT_TRUE(recorder.waitForValues(1));
    EXPECT_EQ(recorder.values.first(), std::nullopt);
    const QString topic = joinedTopics(wire).first();
    wire.server.pushChange(topic, u"UPDATE"_s, u"conversations"_s,
                           {{u"id"_s, u"c1"_s}, {u"pinned_message_id"_s, u"m7"_s}});
    ASSERT_TRUE(recorder.waitForValues(2));
    EXPECT_EQ(recorder.values.last(), u"m7"_s);
    // A number in place of the text id is an error and adds no value, so the null pushed
    // afterwards arrives as the third value, not the fourth.
    wire.server.pushChange(topic, u"UPDATE"_s, u"conversations"_s,
                           QJsonObject{{u"id"_s, u"c1"_s}, {u"pinned_message_id"_s, 7}});
    ASSERT_TRUE(recorder.waitForErrors(1));
    wire.server.pushChange(topic, u"UPDATE"_s, u"conversations"_s, room);
    ASSERT_TRUE(recorder.waitForValues(3));
    EXPECT_EQ(recorder.values.last(), std::nullopt);
}

TEST(RoomReadTimes, TheOtherMembersReadTimeOrNoneWithoutTheirRow)
{
    ChatWire wire;
    // Only the listener's own row exists at first, and its time must not be taken for the other
    // member's. Its 10:00 differs from the 09:00:00.5 pushed later, so a mix-up would show.
    wire.answer("/rest/v1/conversation_members",
                test::jsonReply(QJsonArray{QJsonObject{{u"conversation_id"_s, u"c1"_s},
                                                       {u"user_id"_s, u"me"_s},
                                                       {u"last_read_at"_s, u"2026-03-05T10:00:00Z"_s}}}));
    StreamRecorder<std::optional<MicroDateTime>> recorder(wire.service->watchOtherReadAt(u"c1"_s, u"other"_s));
    ASSERT_TRUE(recorder.waitForValues(1));
    EXPECT_EQ(recorder.values.first(), std::nullopt);
    wire.server.pushChange(joinedTopics(wire).first(), u"INSERT"_s, u"conversation_members"_s,
                           {{u"conversation_id"_s, u"c1"_s},
                            {u"user_id"_s, u"other"_s},
                            {u"last_read_at"_s, u"2026-03-05T09:00:00.5Z"_s}});
    ASSERT_TRUE(recorder.waitForValues(2));
    EXPECT_EQ(recorder.values.last(), MicroDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 0, 0, 500), Qt::UTC)));
}

TEST(Inbox, EachListenOpensItsOwnChannelOnBothTablesAndEveryChangeIsOneSignal)
{
    ChatWire wire;
    StreamRecorder<InboxChange> first(wire.service->watchInbox());
    StreamRecorder<InboxChange> second(wire.service->watchInbox());
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return joinedTopics(wire).size() == 2; }));
    const QStringList topics = joinedTopics(wire);
    EXPECT_NE(topics[0], topics[1]);
    for (const QString &topic : topics) {
        EXPECT_TRUE(topic.startsWith(u"realtime:inbox-"_s)) << topic.toStdString();
    }
    const QJsonObject join = wire.server.framesOf(u"phx_join"_s).first();
    const QJsonArray changes = join["payload"_L1]["config"_L1]["postgres_changes"_L1].toArray();
    ASSERT_EQ(changes.size(), 2);
    // Comparing the whole object also rules out a filter on messages; the member table is checked
    // for that separately.
    EXPECT_EQ(changes[0].toObject(),
              (QJsonObject{{u"event"_s, u"*"_s}, {u"schema"_s, u"public"_s}, {u"table"_s, u"messages"_s}}));
    EXPECT_EQ(changes[1]["table"_L1].toString(), u"conversation_members"_s);
    EXPECT_FALSE(changes[1].toObject().contains(u"filter"_s));
    settleWire(wire);

    wire.server.pushChange(topics[0], u"INSERT"_s, u"messages"_s, {{u"id"_s, u"m1"_s}});
    wire.server.pushChange(topics[0], u"UPDATE"_s, u"conversation_members"_s, {{u"user_id"_s, u"u1"_s}});
    // The inbox delivers no first list, so two changes make exactly two signals. Settling gives a
    // surplus signal time to appear on either channel.
    ASSERT_TRUE(first.waitForValues(2));
    settleWire(wire);
    EXPECT_EQ(first.values.size(), 2);
    EXPECT_TRUE(second.values.isEmpty()) << "the other channel saw nothing";

    second.cancel();
    ASSERT_TRUE(StreamRecorder<int>::waitFor([&] { return !leftTopics(wire).isEmpty(); }));
    EXPECT_EQ(leftTopics(wire), QStringList{topics[1]});
}

TEST(InboxChannelName, EveryNameIsLaterThanTheOneBefore)
{
    qint64 last = 0;
    for (int i = 0; i < 1'000; ++i) {
        // Calls in a tight loop can fall within the same microsecond, where a bare clock reading
        // would repeat. ASSERT_GT therefore asks for strict growth, not just for no step back.
        const QString name = inboxChannelName();
        ASSERT_TRUE(name.startsWith(u"inbox-"_s));
        bool ok = false;
        // Skips the six characters of the prefix; what is left must be a whole number.
        const qint64 stamp = name.mid(6).toLongLong(&ok);
        ASSERT_TRUE(ok) << name.toStdString();
        ASSERT_GT(stamp, last);
        last = stamp;
    }
    // Allows a minute of difference, 60,000,000 microseconds. A stamp in milliseconds would be
    // about a thousand times too small and fail.
    const qint64 now = MicroDateTime::currentDateTimeUtc().toMicrosecondsSinceEpoch();
    EXPECT_LT(std::abs(now - last), 60'000'000) << "microseconds since the epoch";
}

} // namespace
} // namespace velto
