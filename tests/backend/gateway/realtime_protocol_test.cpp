/*
 * Checks the messages of the gateway's realtime socket: heartbeats, joins and their refusals,
 * leaving, replaced channels and closed connections. Tests of the bare protocol drive a
 * PhoenixTestClient and compare the frames it receives. Those that follow row changes use a
 * Subscriber, write rows past the gateway and call settle() before they judge what did or did not
 * arrive. They share one backend, so the tests create their own users and the fixture resets the
 * backend's controls after each test.
 */
#include "gateway_calls.h"
#include "phoenix_test_client.h"
#include "realtime_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QUuid>

namespace velto::test {
namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;

class RealtimeProtocolTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has ended the test early, so a control it changed does not reach
    // the next test.
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }
};

// Empty when the reply carries no reason, so a join that wrongly succeeds fails the reason check
// as well.
QString reasonOf(const QJsonObject &reply)
{
    return reply[u"response"_s][u"reason"_s].toString();
}

TEST_F(RealtimeProtocolTest, HeartbeatsOnThePhoenixTopicAreAnswered)
{
    PhoenixTestClient client(LocalBackend::shared().anonKey());
    const QString ref = client.push(u"phoenix"_s, u"heartbeat"_s);
    const std::optional<QJsonObject> reply = client.take(onTopic(u"phoenix"_s, u"phx_reply"_s));
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)[u"ref"_s], ref);
    // The whole payload is compared, so an additional field would fail the test too.
    EXPECT_EQ((*reply)[u"payload"_s].toObject(), (QJsonObject{{u"status"_s, u"ok"_s}, {u"response"_s, QJsonObject()}}));
}

TEST_F(RealtimeProtocolTest, AJoinEchoesEachEntryWithItsOwnId)
{
    const BackendUser user = LocalBackend::shared().createUser();
    PhoenixTestClient client(LocalBackend::shared().anonKey());
    // One entry with the defaults, one with an event and one with an event and a filter, so that
    // each form is echoed.
    const QJsonArray changes{changesOf(u"messages"_s), changesOf(u"conversation_members"_s, u"INSERT"_s),
                             changesOf(u"events"_s, u"*"_s, u"user_id=eq."_s + user.id)};
    const QJsonObject reply = client.join(u"realtime:inbox-1741300000000000"_s, changes, user.accessToken);

    ASSERT_EQ(reply[u"status"_s], u"ok"_s);
    const QJsonArray granted = reply[u"response"_s][u"postgres_changes"_s].toArray();
    ASSERT_EQ(granted.size(), changes.size());
    QSet<qint64> ids;
    for (qsizetype i = 0; i < granted.size(); ++i) {
        QJsonObject entry = granted.at(i).toObject();
        ASSERT_TRUE(entry.value(u"id"_s).isDouble());
        // Taking the id out leaves only what the client sent, so the comparison below fails if the
        // gateway adds, drops or reorders anything between entries.
        ids.insert(entry.take(u"id"_s).toInteger());
        EXPECT_EQ(entry, changes.at(i).toObject());
    }
    // A set drops duplicates: three entries must leave three ids, or two of them shared one.
    EXPECT_EQ(ids.size(), changes.size());

    // The system message follows on the topic besides the join's reply, and names the channel
    // without its "realtime:" prefix.
    const std::optional<QJsonObject> system = client.take(onTopic(u"realtime:inbox-1741300000000000"_s, u"system"_s));
    ASSERT_TRUE(system);
    EXPECT_EQ((*system)[u"payload"_s].toObject(), (QJsonObject{{u"extension"_s, u"postgres_changes"_s},
                                                               {u"status"_s, u"ok"_s},
                                                               {u"message"_s, u"Subscribed to PostgreSQL"_s},
                                                               {u"channel"_s, u"inbox-1741300000000000"_s}}));
}

TEST_F(RealtimeProtocolTest, BadJoinsAreRefusedWithAReason)
{
    LocalBackend &backend = LocalBackend::shared();
    const BackendUser user = backend.createUser();
    // With a lifetime of 0 seconds the token from the next sign-in has expired once issued. The
    // user was created before this, so the access token it already holds keeps its normal lifetime
    // for the other cases.
    backend.control(u"token-lifetime"_s, {{u"seconds"_s, 0}});
    const QByteArray expired = request("POST", u"/auth/v1/token?grant_type=password"_s, {},
                                       QJsonObject{{u"email"_s, user.email}, {u"password"_s, user.password}})
                                   .json()[u"access_token"_s]
                                   .toString()
                                   .toUtf8();
    backend.control(u"reset"_s);
    const QByteArray tampered = tamperedToken(user.accessToken);
    const QString ownRows = u"user_id=eq."_s + user.id;

    // Each case is meant to break one thing and keep the rest valid, so the reason shows which
    // check refused it. The reason need only be contained in the reply's text.
    const struct {
        const char *name;
        QString topic;
        QJsonObject entry;
        QByteArray token;
        QString reason;
    } cases[] = {
        {"expired token", u"realtime:a"_s, changesOf(u"events"_s, u"*"_s, ownRows), expired, u"Token has expired"_s},
        {"tampered token", u"realtime:a"_s, changesOf(u"events"_s, u"*"_s, ownRows), tampered, u"InvalidJWTToken"_s},
        {"not a token", u"realtime:a"_s, changesOf(u"events"_s, u"*"_s, ownRows), "not-a-jwt", u"InvalidJWTToken"_s},
        {"unpublished table", u"realtime:a"_s, changesOf(u"blocks"_s), user.accessToken, u"not published"_s},
        {"other operator", u"realtime:a"_s, changesOf(u"events"_s, u"*"_s, u"user_id=neq.x"_s), user.accessToken,
         u"column=eq.value"_s},
        {"unknown column", u"realtime:a"_s, changesOf(u"events"_s, u"*"_s, u"owner=eq.x"_s), user.accessToken,
         u"has no column owner"_s},
        {"unknown event", u"realtime:a"_s, changesOf(u"events"_s, u"TRUNCATE"_s), user.accessToken, u"event"_s},
        {"no channel name", u"realtime:"_s, changesOf(u"events"_s), user.accessToken, u"TopicNameRequired"_s},
        {"other topic", u"rooms:a"_s, changesOf(u"events"_s), user.accessToken, u"unmatched topic"_s},
    };
    PhoenixTestClient client(backend.anonKey());
    // All cases go over one socket, and the checks are EXPECTs, so one wrong reply does not hide
    // the cases after it.
    for (const auto &entry : cases) {
        const QJsonObject reply = client.join(entry.topic, {entry.entry}, entry.token);
        EXPECT_EQ(reply[u"status"_s], u"error"_s) << entry.name;
        EXPECT_THAT(reasonOf(reply).toStdString(), HasSubstr(entry.reason.toStdString())) << entry.name;
    }
    // A refused join leaves the socket serving.
    EXPECT_TRUE(client.roundTrip());
}

// A refused client learns why from the close code: a bad or empty key violates policy, whereas an
// unsupported version is a protocol error, even with a valid key.
TEST_F(RealtimeProtocolTest, TheSocketNeedsAKeyOfTheProjectAndVersionOne)
{
    const QByteArray anonKey = LocalBackend::shared().anonKey();
    const struct {
        QByteArray key;
        QString version;
        // Without a value the socket must stay open and answer a round trip.
        std::optional<QWebSocketProtocol::CloseCode> closed;
    } cases[] = {
        {anonKey, u"1.0.0"_s, std::nullopt},
        {LocalBackend::shared().serviceKey(), u"1.0.0"_s, std::nullopt},
        {"not-a-key", u"1.0.0"_s, QWebSocketProtocol::CloseCodePolicyViolated},
        {{}, u"1.0.0"_s, QWebSocketProtocol::CloseCodePolicyViolated},
        {anonKey, u"2.0.0"_s, QWebSocketProtocol::CloseCodeProtocolError},
    };
    for (const auto &entry : cases) {
        PhoenixTestClient client(entry.key, {}, entry.version);
        if (entry.closed) {
            EXPECT_EQ(client.waitForClose(), entry.closed)
                << entry.key.toStdString() << ' ' << entry.version.toStdString();
        } else {
            EXPECT_TRUE(client.roundTrip()) << entry.key.toStdString();
        }
    }
}

// Nothing is joined on this socket, so even a leave has no channel to act on. The three events
// share the client, which shows that a refusal does not end the connection.
TEST_F(RealtimeProtocolTest, MessagesToTopicsNotJoinedAreRefused)
{
    PhoenixTestClient client(LocalBackend::shared().anonKey());
    for (const QString &event : {u"phx_leave"_s, u"access_token"_s, u"broadcast"_s}) {
        const QJsonObject reply = client.replyTo(client.push(u"realtime:never-joined"_s, event));
        EXPECT_EQ(reply[u"status"_s], u"error"_s) << event.toStdString();
        EXPECT_EQ(reasonOf(reply), u"unmatched topic"_s) << event.toStdString();
    }
}

// Two channels with the same filter run side by side. The one that stays proves that the later
// change was delivered at all; without it, silence on the channel left could also mean that
// nothing was sent.
TEST_F(RealtimeProtocolTest, LeavingClosesTheChannelAndStopsItsChanges)
{
    Subscriber subscriber;
    const QJsonArray ownEvents{changesOf(u"events"_s, u"*"_s, u"user_id=eq."_s + subscriber.user.id)};
    PhoenixTestClient &client = subscriber.client;
    // Pushed without waiting, to keep the join's ref: the phx_close further down carries that ref,
    // not the one of the leave.
    const QString joinRef = client.pushJoin(u"realtime:leaving"_s, ownEvents, subscriber.user.accessToken);
    ASSERT_EQ(client.replyTo(joinRef)[u"status"_s], u"ok"_s);
    ASSERT_EQ(client.join(u"realtime:staying"_s, ownEvents, subscriber.user.accessToken)[u"status"_s], u"ok"_s);
    rows::insertEvent(subscriber.user.id, u"before"_s);
    // This takes the first insert off the leaving topic, so whatever is found there at the end
    // must have come after the leave.
    EXPECT_EQ(typeOf(subscriber.nextChangeOn(u"realtime:leaving"_s)), u"INSERT"_s);

    const QString leaveRef = client.push(u"realtime:leaving"_s, u"phx_leave"_s);
    EXPECT_EQ(client.replyTo(leaveRef)[u"status"_s], u"ok"_s);
    const std::optional<QJsonObject> closed = client.take(onTopic(u"realtime:leaving"_s, u"phx_close"_s));
    ASSERT_TRUE(closed);
    EXPECT_EQ((*closed)[u"ref"_s], joinRef);
    rows::insertEvent(subscriber.user.id, u"after"_s);
    subscriber.settle();

    const QList<QJsonObject> staying = subscriber.changesOn(u"realtime:staying"_s);
    // Nothing was taken from this topic before, so it holds both inserts, "before" and "after", in
    // that order.
    ASSERT_EQ(staying.size(), 2);
    EXPECT_EQ(dataOf(staying.last())[u"record"_s][u"id"_s], u"after"_s);
    EXPECT_TRUE(subscriber.changesOn(u"realtime:leaving"_s).isEmpty());
}

// The two joins differ only in the id they filter on, so the change that arrives tells which
// subscription is in force.
TEST_F(RealtimeProtocolTest, ASecondJoinOfATopicReplacesTheFirst)
{
    Subscriber subscriber;
    PhoenixTestClient &client = subscriber.client;
    const QString firstRef = client.pushJoin(u"realtime:twice"_s, {changesOf(u"events"_s, u"*"_s, u"id=eq.first"_s)},
                                             subscriber.user.accessToken);
    ASSERT_EQ(client.replyTo(firstRef)[u"status"_s], u"ok"_s);
    ASSERT_EQ(client.join(u"realtime:twice"_s, {changesOf(u"events"_s, u"*"_s, u"id=eq.second"_s)},
                          subscriber.user.accessToken)[u"status"_s],
              u"ok"_s);
    const std::optional<QJsonObject> closed = client.take(onTopic(u"realtime:twice"_s, u"phx_close"_s));
    ASSERT_TRUE(closed);
    EXPECT_EQ((*closed)[u"ref"_s], firstRef);

    rows::insertEvent(subscriber.user.id, u"first"_s);
    rows::insertEvent(subscriber.user.id, u"second"_s);
    subscriber.settle();
    const QList<QJsonObject> changes = subscriber.changesOn(u"realtime:twice"_s);
    // Both rows were written, but only "second" matches the filter in force. Two changes would
    // mean that the first join still counted.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(dataOf(changes.first())[u"record"_s][u"id"_s], u"second"_s);
}

TEST_F(RealtimeProtocolTest, ADropCutsEverySocketAndLaterOnesAreServed)
{
    Subscriber first;
    PhoenixTestClient second(LocalBackend::shared().anonKey());
    // The drop below must find this socket open, or the count of at least two would not be due to
    // these clients.
    ASSERT_TRUE(second.isOpen());

    const HttpReply dropped = LocalBackend::shared().control(u"realtime-drop"_s);
    ASSERT_EQ(dropped.status, 200) << dropped.body.toStdString();
    // A lower bound, as other sockets may be open on the shared backend.
    EXPECT_GE(dropped.json()[u"dropped"_s].toInt(), 2);
    EXPECT_TRUE(first.client.waitForClose());
    EXPECT_TRUE(second.waitForClose());

    Subscriber later;
    // settle() throws if its marker does not arrive, so this covers the whole way from a written
    // row to the new socket.
    EXPECT_NO_THROW(later.settle());
}

TEST_F(RealtimeProtocolTest, TheJoinedChannelsAreListedWithTheirUsersUntilTheyLeave)
{
    Subscriber subscriber;
    const QJsonObject joined =
        subscriber.client.join(u"realtime:listed"_s, {changesOf(u"messages"_s)}, subscriber.user.accessToken);
    ASSERT_EQ(joined[u"status"_s], u"ok"_s);
    QStringList listed = LocalBackend::shared().joinedChannels(subscriber.user.id);
    // Sorted so that the test does not depend on the order in which channels are listed. The
    // marker topic is there because the Subscriber joined it when built.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"realtime:listed"_s, u"realtime:marker"_s}));

    const QString left = subscriber.client.push(u"realtime:listed"_s, u"phx_leave"_s);
    // The list is asked for outside this socket, so the leave must have been answered first;
    // otherwise the channel might still be listed.
    ASSERT_FALSE(subscriber.client.replyTo(left).isEmpty());
    EXPECT_EQ(LocalBackend::shared().joinedChannels(subscriber.user.id), QStringList{u"realtime:marker"_s});
}

} // namespace
} // namespace velto::test
