#include "gateway_calls.h"
#include "phoenix_test_client.h"
#include "realtime_fixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace velto::test {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

const QString kBulkTopic = u"realtime:bulk"_s;

// A one-row write that nothing holds up answers in milliseconds (bench_backend_stream times it);
// held behind the fan-out of a bulk insert it took tens of seconds.
constexpr std::chrono::milliseconds kUnheldWrite = 5s;
// The queue empties as the frames go out, so what is left goes at once once they are all there.
constexpr std::chrono::milliseconds kQueueEmptied = 5s;
constexpr std::chrono::milliseconds kCutEvery = 50ms;
constexpr int kMaxCuts = 20;

const PhoenixTestClient::FrameTest kBulkChange = onTopic(kBulkTopic, u"postgres_changes"_s);
const PhoenixTestClient::FrameTest kChannelError = [](const QJsonObject &frame) {
    return onTopic(kBulkTopic, u"system"_s)(frame) && frame[u"payload"_s][u"status"_s] == u"error"_s;
};

QString bulkId(int index)
{
    return u"bulk-%1"_s.arg(index, 5, 10, QChar(u'0'));
}

QStringList bulkIds(int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        ids.append(bulkId(i));
    }
    return ids;
}

QJsonObject eventOf(const BackendUser &user, const QString &id)
{
    return QJsonObject{{u"user_id"_s, user.id},
                       {u"id"_s, id},
                       {u"title"_s, u"imported"_s},
                       {u"start_at"_s, u"2025-03-07T10:00:00"_s},
                       {u"end_at"_s, u"2025-03-07T11:00:00"_s}};
}

// That many events of the user in one request, as an import would write them.
void insertBulk(const BackendUser &user, int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        rows.append(eventOf(user, bulkId(i)));
    }
    const HttpReply reply = request("POST", u"/rest/v1/events"_s, user.accessToken, rows, "return=minimal");
    ASSERT_EQ(reply.status, 201) << reply.body.toStdString();
}

void joinBulk(Subscriber &subscriber, const QString &filter = {})
{
    ASSERT_EQ(subscriber.client.join(kBulkTopic, {changesOf(u"events"_s, u"*"_s, filter)},
                                     subscriber.user.accessToken)[u"status"_s],
              u"ok"_s);
}

// Waits for `count` changes of the bulk, as long as they keep coming: a busy machine delivers a
// bulk at a fraction of its usual pace, but not with nothing for many seconds.
::testing::AssertionResult bulkArrives(PhoenixTestClient &client, int count)
{
    const MovingWait arrival = client.waitForAll(kBulkChange, count);
    if (arrival)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << arrival.describe(u"of %1 changes came"_s.arg(count));
}

// The record ids of the changes that reached the topic, in their order.
QStringList arrivedIds(Subscriber &subscriber, const QString &topic)
{
    QStringList ids;
    for (const QJsonObject &change : subscriber.changesOn(topic)) {
        ids.append(dataOf(change)[u"record"_s][u"id"_s].toString());
    }
    return ids;
}

TEST(RealtimeBacklogTest, ABulkInsertHoldsUpNoOtherWriteAndReachesItsReadersInOrder)
{
    constexpr int kBulkRows = 10'000;
    Subscriber owner;
    Subscriber ownerElsewhere(owner.user);
    Subscriber other;
    joinBulk(owner, u"user_id=eq."_s + owner.user.id);
    joinBulk(ownerElsewhere);
    joinBulk(other);

    insertBulk(owner.user, kBulkRows);
    // Another user's write while the bulk's changes go out.
    QElapsedTimer otherWrite;
    otherWrite.start();
    upsert(other.user, u"events"_s, {eventOf(other.user, u"theirs"_s)});
    EXPECT_LT(otherWrite.elapsed(), kUnheldWrite.count());

    for (Subscriber *reader : {&owner, &ownerElsewhere}) {
        ASSERT_TRUE(bulkArrives(reader->client, kBulkRows));
    }
    for (Subscriber *subscriber : {&owner, &ownerElsewhere, &other}) {
        subscriber->settle();
    }
    // Each of the owner's channels, filtered or not, has every row once and in order, and no
    // row of the other user; the other user has its own row only.
    EXPECT_EQ(arrivedIds(owner, kBulkTopic), bulkIds(kBulkRows));
    EXPECT_EQ(arrivedIds(ownerElsewhere, kBulkTopic), bulkIds(kBulkRows));
    EXPECT_EQ(arrivedIds(other, kBulkTopic), QStringList{u"theirs"_s});
}

TEST(RealtimeBacklogTest, ChangesLeaveTheQueueOnceTheirFramesAreSent)
{
    // More than one batch, the last one partly full, and then the marker's change on its own.
    constexpr int kBulkRows = 1'200;
    Subscriber owner;
    joinBulk(owner);
    rows::insertEvents(owner.user.id, bulkIds(kBulkRows));
    ASSERT_TRUE(bulkArrives(owner.client, kBulkRows));
    owner.settle();

    // Sent changes are removed right after their frames go out, without waiting for another change.
    const int queuedAtFirst = queuedChanges();
    int queued = queuedAtFirst;
    const MovingWait emptied = waitWhileMoving(
        [&] {
            queued = queuedChanges();
            return queued == 0;
        },
        [&] { return queuedAtFirst - queued; }, kQueueEmptied);
    EXPECT_TRUE(emptied) << emptied.describe(u"of %1 queued changes went"_s.arg(queuedAtFirst));
}

TEST(RealtimeBacklogTest, NoChangeIsLostSilentlyWhenTheRealtimeDatabaseConnectionsAreCut)
{
    constexpr int kBulkRows = 5'000;
    Subscriber owner;
    joinBulk(owner);

    rows::insertEvents(owner.user.id, bulkIds(kBulkRows));
    // Cut again and again while the backlog goes out.
    int cut = 0;
    for (int round = 0; round < kMaxCuts && !owner.client.waitFor(kBulkChange, kBulkRows, kCutEvery); ++round) {
        cut += cutRealtimeDatabaseConnections();
    }
    EXPECT_GT(cut, 0);
    const bool allCame = bool(owner.client.waitForAll(kBulkChange, kBulkRows));
    // Nothing more is on its way once the marker is through.
    owner.settle();

    const QStringList arrived = arrivedIds(owner, kBulkTopic);
    const QList<QJsonObject> told = owner.client.takeAll(kChannelError);
    if (told.isEmpty()) {
        EXPECT_TRUE(allCame);
        EXPECT_EQ(arrived, bulkIds(kBulkRows));
    } else {
        // Told to read again: what came before still came once and in order.
        EXPECT_EQ(std::ranges::adjacent_find(arrived, std::ranges::greater_equal()), arrived.end());
    }
}

TEST(RealtimeBacklogTest, AChannelJoinedWhileABatchIsJudgedGetsItsChangeOfThatBatch)
{
    Subscriber early;
    joinBulk(early, u"user_id=eq."_s + early.user.id);
    const BackendUser lateUser = LocalBackend::shared().createUser();
    std::optional<Subscriber> late;
    {
        HeldEventsStage held;
        // One statement, so that both changes are in the batch the fan-out is judging.
        rows::insertEventOfEach({early.user.id, lateUser.id}, u"both"_s);
        ASSERT_TRUE(held.fanOutWaits());
        late.emplace(lateUser);
        joinBulk(*late, u"user_id=eq."_s + lateUser.id);
    }
    early.settle();
    late->settle();
    const QList<QJsonObject> earlyChanges = early.changesOn(kBulkTopic);
    const QList<QJsonObject> lateChanges = late->changesOn(kBulkTopic);
    ASSERT_EQ(earlyChanges.size(), 1);
    ASSERT_EQ(lateChanges.size(), 1);
    EXPECT_EQ(dataOf(earlyChanges[0])[u"record"_s][u"user_id"_s], early.user.id);
    EXPECT_EQ(dataOf(lateChanges[0])[u"record"_s][u"user_id"_s], lateUser.id);
}

TEST(RealtimeBacklogTest, ChangesThatCannotBeJudgedEndTheChannelsThatWantedThemWithAnError)
{
    Subscriber subscriber;
    joinBulk(subscriber);
    {
        const UnjudgedEvents unjudged;
        rows::insertEvent(subscriber.user.id, u"unjudged"_s);
        const std::optional<QJsonObject> error = subscriber.client.take(kChannelError);
        ASSERT_TRUE(error);
        const QJsonObject payload = (*error)[u"payload"_s].toObject();
        EXPECT_EQ(payload[u"extension"_s], u"postgres_changes"_s);
        EXPECT_EQ(payload[u"channel"_s], u"bulk"_s);
        EXPECT_TRUE(subscriber.client.take(onTopic(kBulkTopic, u"phx_close"_s)));
    }
    EXPECT_TRUE(subscriber.changesOn(kBulkTopic).isEmpty());

    // The client joins again and reads; what comes next arrives as before.
    joinBulk(subscriber);
    rows::insertEvent(subscriber.user.id, u"judged"_s);
    subscriber.settle();
    EXPECT_EQ(arrivedIds(subscriber, kBulkTopic), QStringList{u"judged"_s});
}

} // namespace
} // namespace velto::test
