/*
 * Checks which access token a realtime channel acts under: the one its socket was opened with, the
 * one its join carried, or one pushed later in an access_token frame. The tests join channels,
 * change or spoil the token, write rows through the rows helpers and then look at what reached the
 * client. Because a missing change can look like a late one, they first wait for a marker change
 * or call settle() before they expect nothing. The backend is shared, so whatever a test sets on
 * it is reset afterwards.
 */
#include "gateway_calls.h"
#include "phoenix_test_client.h"
#include "realtime_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>

namespace velto::test {
namespace {

using namespace Qt::Literals::StringLiterals;

class RealtimeTokenTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has ended the test early, so a changed token lifetime does not
    // reach the next test on the shared backend.
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }
};

QJsonArray eventsOf(const BackendUser &user)
{
    return {changesOf(u"events"_s, u"*"_s, u"user_id=eq."_s + user.id)};
}

QJsonObject session(const QString &path, const QJsonObject &body)
{
    return request("POST", path, {}, body).json().toObject();
}

// A system error and then phx_close on the topic.
void expectShutDown(PhoenixTestClient &client, const QString &topic, const QString &reason)
{
    // Topic, event and status must all match, so a system frame with another status, or one for
    // another channel, does not count as the shutdown.
    const std::optional<QJsonObject> system = client.take([&](const QJsonObject &frame) {
        return onTopic(topic, u"system"_s)(frame) && frame[u"payload"_s][u"status"_s] == u"error"_s;
    });
    // A failed ASSERT returns from this helper alone and the calling test goes on. Here it also
    // keeps the empty optional from being dereferenced.
    ASSERT_TRUE(system);
    EXPECT_THAT((*system)[u"payload"_s][u"message"_s].toString().toStdString(),
                ::testing::HasSubstr(reason.toStdString()));
    EXPECT_TRUE(client.take(onTopic(topic, u"phx_close"_s)));
}

TEST_F(RealtimeTokenTest, TheSocketsTokenActsForJoinsWithoutOne)
{
    Subscriber subscriber;
    PhoenixTestClient asUser(LocalBackend::shared().anonKey(), subscriber.user.accessToken);
    PhoenixTestClient anonymous(LocalBackend::shared().anonKey());
    ASSERT_EQ(asUser.join(u"realtime:mine"_s, eventsOf(subscriber.user))[u"status"_s], u"ok"_s);
    ASSERT_EQ(anonymous.join(u"realtime:mine"_s, eventsOf(subscriber.user))[u"status"_s], u"ok"_s);
    // The marker channel of the subscriber's socket tells when both sockets have had the change.
    ASSERT_EQ(
        anonymous.join(u"realtime:notes"_s, {changesOf(u"day_notes"_s)}, subscriber.user.accessToken)[u"status"_s],
        u"ok"_s);

    rows::insertEvent(subscriber.user.id, u"seen by the socket's user"_s);
    // Written after the event on purpose: once this note's change has arrived, the event's change
    // has had its turn, and its absence on the anonymous channel means something.
    rows::writeNote(subscriber.user.id, u"after the event"_s);
    ASSERT_TRUE(anonymous.take(onTopic(u"realtime:notes"_s, u"postgres_changes"_s)));
    EXPECT_TRUE(asUser.take(onTopic(u"realtime:mine"_s, u"postgres_changes"_s)));
    EXPECT_THAT(anonymous.takeAll(onTopic(u"realtime:mine"_s, u"postgres_changes"_s)), ::testing::IsEmpty());
}

TEST_F(RealtimeTokenTest, ARenewedTokenKeepsTheChannelPastTheOldOnesExpiry)
{
    LocalBackend &backend = LocalBackend::shared();
    Subscriber subscriber;
    constexpr int kLifetimeSeconds = 2;
    // Set before the password sign-in, so the token from that sign-in is the one that expires
    // after two seconds.
    backend.control(u"token-lifetime"_s, {{u"seconds"_s, kLifetimeSeconds}});
    const QJsonObject shortLived =
        session(u"/auth/v1/token?grant_type=password"_s,
                {{u"email"_s, subscriber.user.email}, {u"password"_s, subscriber.user.password}});
    const QByteArray shortToken = shortLived[u"access_token"_s].toString().toUtf8();
    // Must come between the two sign-ins. Without it the refreshed token would get the two-second
    // lifetime as well and both channels would end.
    backend.control(u"reset"_s);
    const QByteArray renewedToken = session(u"/auth/v1/token?grant_type=refresh_token"_s,
                                            {{u"refresh_token"_s, shortLived[u"refresh_token"_s]}})[u"access_token"_s]
                                        .toString()
                                        .toUtf8();
    ASSERT_FALSE(renewedToken.isEmpty());

    PhoenixTestClient &client = subscriber.client;
    // Both channels start with the same short token and differ later by the renewal alone, which
    // makes the expiring one the control for the other.
    ASSERT_EQ(client.join(u"realtime:renewed"_s, eventsOf(subscriber.user), shortToken)[u"status"_s], u"ok"_s);
    ASSERT_EQ(client.join(u"realtime:expiring"_s, eventsOf(subscriber.user), shortToken)[u"status"_s], u"ok"_s);
    client.push(u"realtime:renewed"_s, u"access_token"_s, {{u"access_token"_s, QString::fromUtf8(renewedToken)}});
    ASSERT_TRUE(client.roundTrip());

    // The shutdown of the channel left alone shows that the old token's time is up, so the event
    // inserted next is certain to come after the expiry.
    expectShutDown(client, u"realtime:expiring"_s, u"Token has expired"_s);
    rows::insertEvent(subscriber.user.id, u"after expiry"_s);
    subscriber.settle();
    EXPECT_EQ(subscriber.changesOn(u"realtime:renewed"_s).size(), 1);
    EXPECT_THAT(subscriber.changesOn(u"realtime:expiring"_s), ::testing::IsEmpty());
    EXPECT_THAT(client.takeAll(onTopic(u"realtime:renewed"_s, u"phx_close"_s)), ::testing::IsEmpty());
}

TEST_F(RealtimeTokenTest, ABadRenewalEndsTheChannel)
{
    Subscriber subscriber;
    PhoenixTestClient &client = subscriber.client;
    ASSERT_EQ(client.join(u"realtime:bad"_s, eventsOf(subscriber.user), subscriber.user.accessToken)[u"status"_s],
              u"ok"_s);
    QByteArray tampered = subscriber.user.accessToken;
    // The signature is the last part of a JWT, so cutting three characters off the end spoils it
    // and leaves the header and the claims as they were.
    tampered.chop(3);
    client.push(u"realtime:bad"_s, u"access_token"_s, {{u"access_token"_s, QString::fromUtf8(tampered)}});
    expectShutDown(client, u"realtime:bad"_s, u"InvalidJWTToken"_s);

    rows::insertEvent(subscriber.user.id, u"after the bad token"_s);
    subscriber.settle();
    EXPECT_THAT(subscriber.changesOn(u"realtime:bad"_s), ::testing::IsEmpty());
}

TEST_F(RealtimeTokenTest, ARenewalAsAnotherUserSeesThatUsersRows)
{
    Subscriber first;
    Subscriber second;
    PhoenixTestClient &client = first.client;
    // Joined without a user filter, so the rows that come through are decided by the token's user
    // and not by the subscription.
    ASSERT_EQ(client.join(u"realtime:all-events"_s, {changesOf(u"events"_s)}, first.user.accessToken)[u"status"_s],
              u"ok"_s);
    client.push(u"realtime:all-events"_s, u"access_token"_s,
                {{u"access_token"_s, QString::fromUtf8(second.user.accessToken)}});
    ASSERT_TRUE(client.roundTrip());

    rows::insertEvent(first.user.id, u"first's"_s);
    rows::insertEvent(second.user.id, u"second's"_s);
    first.settle();
    const QList<QJsonObject> seen = first.changesOn(u"realtime:all-events"_s);
    // Two rows were inserted but one is expected: the first user's own row must no longer arrive
    // after the channel has changed over to the second user.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(dataOf(seen.first())[u"record"_s][u"user_id"_s], second.user.id);
}

} // namespace
} // namespace velto::test
