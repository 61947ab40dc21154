/*
 * Drives a RealtimeClient against a fake server over real sockets, while the client's own timers
 * run on virtual time, and checks the frames it sends and the statuses its channels report. A test
 * joins channels, waits in real time for frames or statuses to cross the socket, then advances the
 * virtual clock so that heartbeats, join timeouts and retries fall due. That order matters,
 * because advancing the clock does nothing for a timer the client has not set yet. The last test
 * needs no socket and checks how filter values are quoted.
 */
#include "data/backend/realtime_client.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"
#include "support/fixed_token.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"

#include <QJsonArray>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

using test::FixedToken;

// A client with the program's own timing, on virtual time, against a server over real sockets.
struct RealtimeFixture {
    // The client is built from the server's address and this scheduler and is handed a pointer to
    // the tokens, so these three are declared before it and outlive it.
    test::VirtualScheduler time;
    test::FakeBackendServer server;
    FixedToken tokens;
    RealtimeClient client{server.url(), u"publishable"_s, time};
    // Channels made by subscribed() share this list, in order of arrival. With two channels it
    // tells how many reported, not which one.
    QList<ChannelStatus> statuses;

    RealtimeFixture() { client.setAccessTokenSource(&tokens); }

    // Listeners and the status connection are set up before subscribe(), so the join can ask for
    // the filters and the first status is not missed. Changes for any of the filters land in the
    // one list behind into, which has to outlive the channel's deliveries.
    RealtimeChannel *subscribed(const QString &name, const QList<PostgresChangesFilter> &filters,
                                QList<PostgresChange> *into)
    {
        RealtimeChannel *channel = client.channel(name);
        for (const PostgresChangesFilter &filter : filters)
            channel->onPostgresChanges(filter, [into](const PostgresChange &change) { into->append(change); });
        QObject::connect(channel, &RealtimeChannel::statusChanged, channel,
                         [this](ChannelStatus status, const QString &) { statuses.append(status); });
        channel->subscribe();
        return channel;
    }

    // The count is the total since the fixture was made, not the number of new statuses. The three
    // seconds are real time, in which the event loop runs and the virtual clock stands still.
    bool waitForStatuses(qsizetype count)
    {
        return QTest::qWaitFor([&] { return statuses.size() >= count; }, 3'000);
    }

    // Like waitForStatuses, this counts from the start: a second join is awaited with a count of
    // 2.
    bool waitForFrames(const QString &event, qsizetype count)
    {
        return QTest::qWaitFor([&] { return server.framesOf(event).size() >= count; }, 3'000);
    }

    // Lets the next heartbeat fall due; true once the server has it, with its answer, if the
    // server gives one, delivered.
    bool heartbeat()
    {
        // Taken before the clock moves, so that the frame this advance causes is told apart from
        // earlier ones.
        const qsizetype sent = server.framesOf(u"heartbeat"_s).size();
        time.advance(client.timing().heartbeat);
        if (!waitForFrames(u"heartbeat"_s, sent + 1))
            return false;
        // The answer has to be read before the next heartbeat falls due, or the client would find
        // this one unanswered and give up the connection.
        test::settleEvents();
        return true;
    }

    // Long past every wait of the client, with the server answering on the way: whatever the
    // client would still do has happened.
    void passEveryWait()
    {
        // Events are settled along the way because a heartbeat falling due within this minute
        // needs its answer read before the following one.
        time.advance(1min, [] { test::settleEvents(); });
    }
};

// A frame without a payload gives an empty object, so a test fails on the value it compares.
QJsonObject payloadOf(const QJsonObject &frame)
{
    return frame.value("payload"_L1).toObject();
}

// The scheme follows the project address, https to wss and http to ws, and the slash ending the
// first address does not double the one before realtime. Nothing is connected here.
TEST(RealtimeClient, SocketAddressCarriesTheKeyAndProtocolVersion)
{
    test::VirtualScheduler time;
    RealtimeClient secure(QUrl(u"https://abc.supabase.co/"_s), u"sb_publishable_1"_s, time);
    EXPECT_EQ(secure.socketUrl().toString(),
              u"wss://abc.supabase.co/realtime/v1/websocket?apikey=sb_publishable_1&vsn=1.0.0"_s);
    RealtimeClient plain(QUrl(u"http://127.0.0.1:54321"_s), u"k"_s, time);
    EXPECT_EQ(plain.socketUrl().scheme(), u"ws"_s);
}

// The token is set before subscribing, since the join frame itself has to carry it.
TEST(RealtimeClient, JoinAsksForTheListenersWithTheUsersToken)
{
    RealtimeFixture f;
    f.tokens.token = u"user-token"_s;
    QList<PostgresChange> changes;
    f.subscribed(u"inbox-1"_s,
                 {{.table = u"messages"_s},
                  {.event = u"INSERT"_s, .table = u"conversation_members"_s, .filter = u"conversation_id=eq.c1"_s}},
                 &changes);
    ASSERT_TRUE(f.waitForStatuses(1));
    // Comparing the whole list also shows that no other status came before subscribed.
    EXPECT_EQ(f.statuses, QList<ChannelStatus>{ChannelStatus::subscribed});
    const QList<QJsonObject> joins = f.server.framesOf(u"phx_join"_s);
    ASSERT_EQ(joins.size(), 1);
    EXPECT_EQ(joins[0].value("topic"_L1).toString(), u"realtime:inbox-1"_s);
    // In the Phoenix protocol join_ref names the join a frame belongs to, so for the join itself
    // it equals the frame's own ref.
    EXPECT_EQ(joins[0].value("join_ref"_L1), joins[0].value("ref"_L1));
    const QJsonObject payload = payloadOf(joins[0]);
    EXPECT_EQ(payload.value("access_token"_L1).toString(), u"user-token"_s);
    const QJsonArray asked = payload["config"_L1]["postgres_changes"_L1].toArray();
    ASSERT_EQ(asked.size(), 2);
    // A filter that names just a table asks for the event * in the schema public. Whole objects
    // are compared, so an empty filter key sent along would fail here.
    EXPECT_EQ(asked[0].toObject(),
              (QJsonObject{{"event"_L1, "*"_L1}, {"schema"_L1, "public"_L1}, {"table"_L1, "messages"_L1}}));
    EXPECT_EQ(asked[1].toObject(), (QJsonObject{{"event"_L1, "INSERT"_L1},
                                                {"schema"_L1, "public"_L1},
                                                {"table"_L1, "conversation_members"_L1},
                                                {"filter"_L1, "conversation_id=eq.c1"_L1}}));
}

// Two listeners for different tables share one channel, and a change for one table must not reach
// the listener of the other.
TEST(RealtimeClient, ChangesReachTheirListenersOnly)
{
    RealtimeFixture f;
    QList<PostgresChange> messages;
    QList<PostgresChange> members;
    RealtimeChannel *channel = f.client.channel(u"room"_s);
    channel->onPostgresChanges({.table = u"messages"_s},
                               [&messages](const PostgresChange &change) { messages.append(change); });
    channel->onPostgresChanges({.table = u"conversation_members"_s},
                               [&members](const PostgresChange &change) { members.append(change); });
    channel->subscribe();
    // The channel is made without subscribed(), so nothing is written to statuses and the joined
    // state is polled instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel->isJoined(); }, 3'000));
    f.server.pushChange(u"realtime:room"_s, u"INSERT"_s, u"messages"_s, {{"id"_L1, "m1"_L1}});
    // A delete has no new row: the record stays empty and the row's id travels in the old record.
    f.server.pushChange(u"realtime:room"_s, u"DELETE"_s, u"messages"_s, {}, {{"id"_L1, "m0"_L1}});
    // Waiting for both changes first is what gives the empty members list its meaning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2; }, 3'000));
    EXPECT_TRUE(members.isEmpty());
    EXPECT_EQ(messages[0].type, u"INSERT"_s);
    EXPECT_EQ(messages[0].record.value("id"_L1).toString(), u"m1"_s);
    EXPECT_EQ(messages[1].type, u"DELETE"_s);
    EXPECT_EQ(messages[1].oldRecord.value("id"_L1).toString(), u"m0"_s);
}

// A heartbeat that falls due while the one before is still unanswered ends the connection. One
// missed answer alone changes nothing, so the failure shows one full interval after the server
// goes silent.
TEST(RealtimeClient, HeartbeatsGoToPhoenixAndASilentServerCostsTheConnection)
{
    RealtimeFixture f;
    QList<PostgresChange> changes;
    f.subscribed(u"a"_s, {{.table = u"messages"_s}}, &changes);
    ASSERT_TRUE(f.waitForStatuses(1));
    ASSERT_TRUE(f.heartbeat());
    ASSERT_TRUE(f.heartbeat());
    EXPECT_EQ(f.server.framesOf(u"heartbeat"_s).first().value("topic"_L1).toString(), u"phoenix"_s);
    EXPECT_EQ(f.statuses, QList<ChannelStatus>{ChannelStatus::subscribed});

    // From here heartbeats still arrive at the server but get no answer.
    f.server.setAnswerHeartbeats(false);
    ASSERT_TRUE(f.heartbeat());
    EXPECT_EQ(f.statuses.size(), 1);
    // The next one finds the last unanswered.
    f.time.advance(f.client.timing().heartbeat);
    ASSERT_TRUE(f.waitForStatuses(2));
    EXPECT_EQ(f.statuses[1], ChannelStatus::channelError);
    // Answering again before the retry keeps the new connection from being lost the same way.
    f.server.setAnswerHeartbeats(true);
    f.time.advance(f.client.timing().retryDelays.first());
    ASSERT_TRUE(f.waitForStatuses(3));
    EXPECT_EQ(f.statuses[2], ChannelStatus::subscribed);
}

// One drop fails both channels, and one reconnect joins both again. The statuses therefore come in
// pairs: two subscribed, two channelError, two subscribed, six in all.
TEST(RealtimeClient, DroppedSocketReconnectsAndRejoinsEveryChannel)
{
    RealtimeFixture f;
    QList<PostgresChange> changes;
    f.subscribed(u"a"_s, {{.table = u"messages"_s}}, &changes);
    f.subscribed(u"b"_s, {{.table = u"conversations"_s}}, &changes);
    ASSERT_TRUE(f.waitForStatuses(2));
    f.server.dropSockets();
    ASSERT_TRUE(f.waitForStatuses(4));
    EXPECT_EQ(f.statuses.mid(2, 2), (QList<ChannelStatus>{ChannelStatus::channelError, ChannelStatus::channelError}));
    // Not before the first wait is over.
    test::settleEvents();
    // The virtual clock has not moved since the drop, so the retry cannot have fallen due however
    // long the sockets were given.
    EXPECT_FALSE(f.client.isConnected());
    f.time.advance(f.client.timing().retryDelays.first());
    ASSERT_TRUE(f.waitForStatuses(6));
    EXPECT_EQ(f.statuses.mid(4), (QList<ChannelStatus>{ChannelStatus::subscribed, ChannelStatus::subscribed}));
    // Two joins at the start and two after the reconnect.
    EXPECT_EQ(f.server.framesOf(u"phx_join"_s).size(), 4);
    // The listeners survive the rejoin without being registered again. Channel b listens to
    // another table, so the shared list gets this row once.
    f.server.pushChange(u"realtime:a"_s, u"INSERT"_s, u"messages"_s, {{"id"_L1, 1}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.size() == 1; }, 3'000));
}

// Each failed join moves on to the next retry delay, whether it was refused or ran into the
// timeout. The delays at index 0 and 1 follow the two refusals, the one at index 2 follows the
// timeout, and the fourth join succeeds.
TEST(RealtimeClient, RefusedOrUnansweredJoinsAreRetried)
{
    RealtimeFixture f;
    const QList<std::chrono::milliseconds> &retryDelays = f.client.timing().retryDelays;
    f.server.setRefuseJoins(true);
    QList<PostgresChange> changes;
    f.subscribed(u"a"_s, {{.table = u"messages"_s}}, &changes);
    ASSERT_TRUE(f.waitForStatuses(1));
    f.time.advance(retryDelays[0]);
    ASSERT_TRUE(f.waitForStatuses(2));
    EXPECT_EQ(f.statuses, (QList<ChannelStatus>{ChannelStatus::channelError, ChannelStatus::channelError}));
    f.server.setRefuseJoins(false);
    // Neither refused nor accepted, the next join stays open until its timeout.
    f.server.setAnswerJoins(false);
    f.time.advance(retryDelays[1]);
    // Two refused joins and this one make three. It has to be out before the clock passes the join
    // timeout, which would otherwise not be running yet.
    ASSERT_TRUE(f.waitForFrames(u"phx_join"_s, 3));
    f.time.advance(f.client.timing().joinTimeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.statuses.contains(ChannelStatus::timedOut); }, 3'000));
    f.server.setAnswerJoins(true);
    f.time.advance(retryDelays[2]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.statuses.last() == ChannelStatus::subscribed; }, 3'000));
}

// A new token goes to the server in a frame of its own on the channel's topic, so a joined channel
// can carry on with it.
TEST(RealtimeClient, RenewedTokenIsPushedToJoinedChannels)
{
    RealtimeFixture f;
    QList<PostgresChange> changes;
    f.subscribed(u"a"_s, {{.table = u"messages"_s}}, &changes);
    ASSERT_TRUE(f.waitForStatuses(1));
    f.client.pushAccessToken(u"renewed"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.server.framesOf(u"access_token"_s).isEmpty(); }, 3'000));
    const QJsonObject push = f.server.framesOf(u"access_token"_s).first();
    EXPECT_EQ(push.value("topic"_L1).toString(), u"realtime:a"_s);
    EXPECT_EQ(payloadOf(push).value("access_token"_L1).toString(), u"renewed"_s);
}

// Removing a channel sends its leave frame, and the socket stays open as long as another channel
// needs it.
TEST(RealtimeClient, RemovingChannelsLeavesThemAndTheLastClosesTheSocket)
{
    RealtimeFixture f;
    QList<PostgresChange> changes;
    RealtimeChannel *a = f.subscribed(u"a"_s, {{.table = u"messages"_s}}, &changes);
    RealtimeChannel *b = f.subscribed(u"b"_s, {{.table = u"messages"_s}}, &changes);
    ASSERT_TRUE(f.waitForStatuses(2));
    f.client.removeChannel(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.server.framesOf(u"phx_leave"_s).size() == 1; }, 3'000));
    EXPECT_EQ(f.server.framesOf(u"phx_leave"_s).first().value("topic"_L1).toString(), u"realtime:a"_s);
    EXPECT_TRUE(f.client.isConnected());
    f.client.removeChannel(b);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.server.openSockets() == 0; }, 3'000));
    EXPECT_EQ(f.client.channelCount(), 0);
    // A close the client wanted must not be handled like a drop. Had a retry been set, it would
    // fall due in this minute and open a socket again.
    f.passEveryWait();
    EXPECT_EQ(f.server.openSockets(), 0);
}

// The error message and the close that follows it describe one failure. They have to give one
// channelError and one rejoin, not two of each.
TEST(RealtimeClient, AChannelEndedWithAReasonAndACloseFailsOnceAndRejoins)
{
    RealtimeFixture f;
    QList<PostgresChange> changes;
    f.subscribed(u"a"_s, {{.table = u"messages"_s}}, &changes);
    ASSERT_TRUE(f.waitForStatuses(1));
    // How a server ends a channel whose token ran out: the reason, then the close.
    f.server.sendToAll({{"topic"_L1, "realtime:a"_L1},
                        {"event"_L1, "system"_L1},
                        {"payload"_L1, QJsonObject{{"status"_L1, "error"_L1}, {"message"_L1, "Token has expired"_L1}}},
                        {"ref"_L1, QJsonValue::Null}});
    f.server.sendToAll({{"topic"_L1, "realtime:a"_L1}, {"event"_L1, "phx_close"_L1}, {"payload"_L1, QJsonObject()}});
    ASSERT_TRUE(f.waitForStatuses(2));
    // Both messages have arrived before the client's wait for rejoining is over.
    test::settleEvents();
    f.time.advance(f.client.timing().retryDelays.first());
    ASSERT_TRUE(f.waitForFrames(u"phx_join"_s, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.statuses.last() == ChannelStatus::subscribed; }, 3'000));
    // A second retry left over from the close would fall due here and show up as a further status
    // or join.
    f.passEveryWait();
    EXPECT_EQ(f.statuses, (QList<ChannelStatus>{ChannelStatus::subscribed, ChannelStatus::channelError,
                                                ChannelStatus::subscribed}));
    EXPECT_EQ(f.server.framesOf(u"phx_join"_s).size(), 2);
}

// A comma, parenthesis, quote, backslash or outer whitespace puts the value in double quotes,
// inside which quotes and backslashes get a backslash in front: say "hi" becomes "say \"hi\"".
// Inner spaces, &, +, =, dots, percent signs and Korean text stay bare, and so does an empty
// value.
TEST(RealtimeFilter, ValuesTheServerWouldSplitTrimOrUnquoteGoInQuotes)
{
    const struct {
        QString value;
        QString filter;
    } cases[] = {
        {u"7c9e6679-7425-40de-944b-e07fc1f90ae7"_s, u"id=eq.7c9e6679-7425-40de-944b-e07fc1f90ae7"_s},
        {u"a&b+c=d.e %2C 메모"_s, u"id=eq.a&b+c=d.e %2C 메모"_s},
        {u""_s, u"id=eq."_s},
        {u"a,b"_s, u"id=eq.\"a,b\""_s},
        {u"(x)"_s, u"id=eq.\"(x)\""_s},
        {u"say \"hi\""_s, u"id=eq.\"say \\\"hi\\\"\""_s},
        {u"back\\slash"_s, u"id=eq.\"back\\\\slash\""_s},
        {u" padded"_s, u"id=eq.\" padded\""_s},
        {u"padded\t"_s, u"id=eq.\"padded\t\""_s},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(eqFilter(u"id"_s, entry.value), entry.filter) << entry.value.toStdString();
}

} // namespace
} // namespace velto::backend
