/*
 * Checks which realtime channels receive which row changes, and in what form. A test joins its
 * channels first, then writes rows through the rows helpers or the REST and RPC calls, and finally
 * compares the changes that came per topic. nextChangeOn ties one change to one write; where a
 * full list or an empty one is expected, settle() comes first, since changes travel separately
 * from the writes and might still be on their way.
 */
#include "gateway_calls.h"
#include "phoenix_test_client.h"
#include "realtime_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace velto::test {
namespace {

using namespace Qt::Literals::StringLiterals;

QString ownRows(const BackendUser &user)
{
    return u"user_id=eq."_s + user.id;
}

// Order and repeats are lost in the set, so this suits tests about which rows came. A DELETE has
// no record and would add an empty id, so the callers look at inserts.
QSet<QString> recordIds(const QList<QJsonObject> &changes)
{
    QSet<QString> ids;
    for (const QJsonObject &change : changes) {
        ids.insert(dataOf(change)[u"record"_s][u"id"_s].toString());
    }
    return ids;
}

// Keeps order and repeats, so comparing the list also shows that no change came twice or out of
// turn.
QStringList typesOf(const QList<QJsonObject> &changes)
{
    QStringList types;
    for (const QJsonObject &change : changes) {
        types.append(typeOf(change));
    }
    return types;
}

// Takes one row through insert, rename and delete and reads each change before the next write, so
// a frame can be matched to its write. The shapes differ: an INSERT has record and no old_record,
// a DELETE the reverse, an UPDATE both.
TEST(RealtimeChangesTest, ASubscriberGetsTheInsertUpdateAndDeleteOfItsRows)
{
    Subscriber subscriber;
    const QJsonObject reply = subscriber.client.join(
        u"realtime:events"_s, {changesOf(u"events"_s, u"*"_s, ownRows(subscriber.user))}, subscriber.user.accessToken);
    ASSERT_EQ(reply[u"status"_s], u"ok"_s);
    // The join reply gives an id to the entry asked for; a change that matches the entry carries
    // this id in "ids".
    const QJsonValue bindingId = reply[u"response"_s][u"postgres_changes"_s][0][u"id"_s];
    // What old_record must equal as a whole object: with the key columns alone, the old title
    // "planned" is not sent along.
    const QJsonObject key{{u"user_id"_s, subscriber.user.id}, {u"id"_s, u"e1"_s}};

    rows::insertEvent(subscriber.user.id, u"e1"_s);
    const QJsonObject inserted = subscriber.nextChangeOn(u"realtime:events"_s);
    EXPECT_EQ(inserted[u"ids"_s], QJsonArray{bindingId});
    const QJsonObject insertData = dataOf(inserted);
    EXPECT_EQ(insertData[u"type"_s], u"INSERT"_s);
    EXPECT_EQ(insertData[u"schema"_s], u"public"_s);
    EXPECT_EQ(insertData[u"table"_s], u"events"_s);
    // Asks for exactly three decimals and a closing Z, as in 2025-03-07T10:00:00.123Z; a time
    // without decimals or with an offset fails.
    EXPECT_TRUE(QRegularExpression(uR"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"_s)
                    .match(insertData[u"commit_timestamp"_s].toString())
                    .hasMatch());
    EXPECT_TRUE(insertData[u"errors"_s].isNull());
    EXPECT_EQ(insertData[u"record"_s][u"title"_s], u"planned"_s);
    EXPECT_EQ(insertData[u"record"_s][u"start_at"_s], u"2025-03-07T10:00:00"_s);
    EXPECT_EQ(insertData[u"record"_s][u"all_day"_s], false);
    EXPECT_FALSE(insertData.contains(u"old_record"_s));
    EXPECT_THAT(insertData[u"columns"_s].toArray(),
                ::testing::Contains(QJsonValue(QJsonObject{{u"name"_s, u"start_at"_s}, {u"type"_s, u"timestamp"_s}})));

    rows::renameEvent(subscriber.user.id, u"e1"_s, u"moved"_s);
    const QJsonObject updateData = dataOf(subscriber.nextChangeOn(u"realtime:events"_s));
    EXPECT_EQ(updateData[u"type"_s], u"UPDATE"_s);
    EXPECT_EQ(updateData[u"record"_s][u"title"_s], u"moved"_s);
    EXPECT_EQ(updateData[u"old_record"_s].toObject(), key);

    rows::deleteEvent(subscriber.user.id, u"e1"_s);
    const QJsonObject deleteData = dataOf(subscriber.nextChangeOn(u"realtime:events"_s));
    EXPECT_EQ(deleteData[u"type"_s], u"DELETE"_s);
    EXPECT_EQ(deleteData[u"old_record"_s].toObject(), key);
    EXPECT_FALSE(deleteData.contains(u"record"_s));
}

// Both users join the same four topics with the same entries. The owner's changes show that the
// writes were sent out, so the other user's empty lists mean rows held back and not a silent
// server.
TEST(RealtimeChangesTest, NoOneGetsTheRowsOfAnotherUser)
{
    Subscriber owner;
    Subscriber other;
    const QString room = rows::createRoom({owner.user.id});
    // Lets the new room's own changes pass before the joins; the inbox-1 channel watches
    // conversation_members and could otherwise show them.
    owner.settle();
    const struct {
        QString topic;
        QJsonArray changes;
    } watching[] = {
        {u"realtime:their-events"_s, {changesOf(u"events"_s, u"*"_s, ownRows(owner.user))}},
        {u"realtime:all-events"_s, {changesOf(u"events"_s)}},
        {u"realtime:their-room"_s, {changesOf(u"messages"_s, u"*"_s, u"conversation_id=eq."_s + room)}},
        {u"realtime:inbox-1"_s, {changesOf(u"messages"_s), changesOf(u"conversation_members"_s)}},
    };
    for (const auto &entry : watching) {
        // Asking for someone else's rows is no join error: the reply is ok, and the rows are held
        // back later.
        ASSERT_EQ(other.client.join(entry.topic, entry.changes, other.user.accessToken)[u"status"_s], u"ok"_s);
        ASSERT_EQ(owner.client.join(entry.topic, entry.changes, owner.user.accessToken)[u"status"_s], u"ok"_s);
    }

    rows::insertEvent(owner.user.id, u"private"_s);
    rows::renameEvent(owner.user.id, u"private"_s, u"still private"_s);
    rows::deleteEvent(owner.user.id, u"private"_s);
    rows::deleteMessage(rows::sendMessage(room, owner.user.id, u"to myself"_s));
    // Settling `other` matters as much as settling the owner: without it an empty list could mean
    // that changes were still under way.
    owner.settle();
    other.settle();

    for (const auto &entry : watching) {
        EXPECT_THAT(other.changesOn(entry.topic), ::testing::IsEmpty()) << entry.topic.toStdString();
    }
    EXPECT_THAT(typesOf(owner.changesOn(u"realtime:their-events"_s)),
                ::testing::ElementsAre(u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s));
    EXPECT_THAT(typesOf(owner.changesOn(u"realtime:their-room"_s)), ::testing::ElementsAre(u"INSERT"_s, u"DELETE"_s));
    EXPECT_THAT(typesOf(owner.changesOn(u"realtime:inbox-1"_s)), ::testing::ElementsAre(u"INSERT"_s, u"DELETE"_s));
}

// All three join with the same unfiltered entries, so what differs in their lists comes from room
// membership alone.
TEST(RealtimeChangesTest, RoomChangesReachItsMembersOnly)
{
    Subscriber first;
    Subscriber second;
    Subscriber outsider;
    const auto settleAll = [&] {
        for (Subscriber *subscriber : {&first, &second, &outsider}) {
            subscriber->settle();
        }
    };
    const QString room = rows::createRoom({first.user.id, second.user.id});
    // The room's own changes go by before anyone listens.
    settleAll();
    const QString inbox = u"realtime:inbox-2"_s;
    const QJsonArray inboxChanges{changesOf(u"messages"_s), changesOf(u"conversation_members"_s)};
    for (Subscriber *subscriber : {&first, &second, &outsider}) {
        ASSERT_EQ(subscriber->client.join(inbox, inboxChanges, subscriber->user.accessToken)[u"status"_s], u"ok"_s);
    }

    const QString message = rows::sendMessage(room, first.user.id, u"hello"_s);
    rows::deleteMessage(message);
    // Rows are judged when the gateway takes the change, after the commit, against the rooms'
    // members then; the member leaves only once the message's changes are through.
    settleAll();
    rows::removeMember(room, second.user.id);
    settleAll();

    const QList<QJsonObject> firstSaw = first.changesOn(inbox);
    // The message's insert and delete, then the removed member's row, which the first user may
    // still read as a remaining member.
    ASSERT_THAT(typesOf(firstSaw), ::testing::ElementsAre(u"INSERT"_s, u"DELETE"_s, u"DELETE"_s));
    EXPECT_EQ(dataOf(firstSaw.at(0))[u"record"_s][u"body"_s], u"hello"_s);
    // A deleted row shows its key columns only.
    EXPECT_EQ(dataOf(firstSaw.at(1))[u"old_record"_s].toObject(), (QJsonObject{{u"id"_s, message}}));
    EXPECT_EQ(dataOf(firstSaw.at(2))[u"table"_s], u"conversation_members"_s);
    EXPECT_EQ(dataOf(firstSaw.at(2))[u"old_record"_s].toObject(),
              (QJsonObject{{u"conversation_id"_s, room}, {u"user_id"_s, second.user.id}}));
    // Once out of the room, its member rows, its own included, are no longer the leaver's to read.
    EXPECT_THAT(typesOf(second.changesOn(inbox)), ::testing::ElementsAre(u"INSERT"_s, u"DELETE"_s));
    EXPECT_THAT(outsider.changesOn(inbox), ::testing::IsEmpty());
}

// Five channels of one client see the same three writes, so the event asked for makes the
// difference. A lowercase "delete" counts as DELETE and is reported in capitals.
TEST(RealtimeChangesTest, EachChannelGetsTheEventsItAskedFor)
{
    Subscriber subscriber;
    const struct {
        QString topic;
        QString event;
        QStringList expected;
    } channels[] = {
        {u"realtime:inserts"_s, u"INSERT"_s, {u"INSERT"_s}},
        {u"realtime:updates"_s, u"UPDATE"_s, {u"UPDATE"_s}},
        {u"realtime:deletes"_s, u"DELETE"_s, {u"DELETE"_s}},
        {u"realtime:lowercase"_s, u"delete"_s, {u"DELETE"_s}},
        {u"realtime:everything"_s, u"*"_s, {u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s}},
    };
    for (const auto &channel : channels) {
        ASSERT_EQ(subscriber.client.join(channel.topic,
                                         {changesOf(u"events"_s, channel.event, ownRows(subscriber.user))},
                                         subscriber.user.accessToken)[u"status"_s],
                  u"ok"_s);
    }
    rows::insertEvent(subscriber.user.id, u"kinds"_s);
    rows::renameEvent(subscriber.user.id, u"kinds"_s, u"renamed"_s);
    rows::deleteEvent(subscriber.user.id, u"kinds"_s);
    subscriber.settle();
    for (const auto &channel : channels) {
        EXPECT_EQ(typesOf(subscriber.changesOn(channel.topic)), channel.expected) << channel.topic.toStdString();
    }
}

TEST(RealtimeChangesTest, FilterValuesMatchAsExactText)
{
    Subscriber subscriber;
    const QString tricky = u"a,b&c+d=e.f"_s;
    // Near misses of the filter values: the second is the first with its plus read as a space, the
    // fourth differs in case, and a%2Cb would turn into a,b if it were percent-decoded.
    const QStringList ids{tricky, u"a,b&c d=e.f"_s, u"a,b"_s, u"A,B&C+D=E.F"_s, u"a%2Cb"_s, u"x\"y"_s};
    // Values with a comma come in double quotes; nothing is percent-decoded.
    const struct {
        QString topic;
        QString value;
        QSet<QString> expected;
    } channels[] = {
        {u"realtime:quoted"_s, u"\"a,b&c+d=e.f\""_s, {tricky}},
        {u"realtime:prefix"_s, u"\"a,b\""_s, {u"a,b"_s}},
        {u"realtime:percent"_s, u"a%2Cb"_s, {u"a%2Cb"_s}},
        {u"realtime:escaped"_s, u"\"x\\\"y\""_s, {u"x\"y"_s}},
        {u"realtime:none"_s, u"a"_s, {}},
    };
    for (const auto &channel : channels) {
        // The quotes are part of the value, so the prefix channel asks for id=eq."a,b" and gets
        // the row a,b, not the longer ids that start with it. In the escaped channel a backslash
        // and quote inside the quotes stand for one quote, giving x"y.
        ASSERT_EQ(subscriber.client.join(channel.topic,
                                         {changesOf(u"events"_s, u"INSERT"_s, u"id=eq."_s + channel.value)},
                                         subscriber.user.accessToken)[u"status"_s],
                  u"ok"_s);
    }
    // Rows are written after all five joins, so each filter is tried on all six ids; the bare
    // value a finds none, though four begin with it.
    for (const QString &id : ids) {
        rows::insertEvent(subscriber.user.id, id);
    }
    subscriber.settle();
    for (const auto &channel : channels) {
        EXPECT_EQ(recordIds(subscriber.changesOn(channel.topic)), channel.expected) << channel.topic.toStdString();
    }
}

TEST(RealtimeChangesTest, ManyChannelsShareOneSocket)
{
    Subscriber subscriber;
    constexpr int kChannelCount = 12;
    for (int i = 0; i < kChannelCount; ++i) {
        // Channel one-1 asks for row-1 and must not get row-10 or row-11, which a prefix match
        // would bring.
        ASSERT_EQ(subscriber.client.join(u"realtime:one-%1"_s.arg(i),
                                         {changesOf(u"events"_s, u"*"_s, u"id=eq.row-%1"_s.arg(i))},
                                         subscriber.user.accessToken)[u"status"_s],
                  u"ok"_s);
    }
    // Two entries of one channel that both match: one message naming both.
    const QJsonObject both = subscriber.client.join(u"realtime:both"_s,
                                                    {changesOf(u"events"_s, u"INSERT"_s, ownRows(subscriber.user)),
                                                     changesOf(u"events"_s, u"*"_s, u"id=eq.row-3"_s)},
                                                    subscriber.user.accessToken);
    ASSERT_EQ(both[u"status"_s], u"ok"_s);

    // Written in order, so the change at index 3 of the channel with two entries is row-3.
    for (int i = 0; i < kChannelCount; ++i) {
        rows::insertEvent(subscriber.user.id, u"row-%1"_s.arg(i));
    }
    subscriber.settle();
    for (int i = 0; i < kChannelCount; ++i) {
        EXPECT_EQ(recordIds(subscriber.changesOn(u"realtime:one-%1"_s.arg(i))), QSet<QString>{u"row-%1"_s.arg(i)}) << i;
    }
    const QList<QJsonObject> bothSaw = subscriber.changesOn(u"realtime:both"_s);
    // Twelve and not thirteen: row-3 matches both entries but comes once.
    ASSERT_EQ(bothSaw.size(), kChannelCount);
    const QJsonArray granted = both[u"response"_s][u"postgres_changes"_s].toArray();
    // Granted ids stand in the order of the entries asked for. Row-3 matches the INSERT entry and
    // the id=eq.row-3 entry, so it names two; row-4 matches the first alone.
    EXPECT_EQ(bothSaw.at(3)[u"ids"_s], (QJsonArray{granted.at(0)[u"id"_s], granted.at(1)[u"id"_s]}));
    EXPECT_EQ(bothSaw.at(4)[u"ids"_s], QJsonArray{granted.at(0)[u"id"_s]});
}

TEST(RealtimeChangesTest, ChangesMadeThroughTheAppsCallsArrive)
{
    Subscriber sender;
    Subscriber receiver;
    befriend(sender.user, receiver.user);
    const QString room = rpc(sender.user, u"get_or_create_dm"_s, {{u"p_friend"_s, receiver.user.id}}).json().toString();
    ASSERT_FALSE(room.isEmpty());
    ASSERT_EQ(receiver.client.join(u"realtime:room"_s,
                                   {changesOf(u"messages"_s, u"*"_s, u"conversation_id=eq."_s + room)},
                                   receiver.user.accessToken)[u"status"_s],
              u"ok"_s);
    ASSERT_EQ(sender.client.join(u"realtime:events"_s, {changesOf(u"events"_s, u"*"_s, ownRows(sender.user))},
                                 sender.user.accessToken)[u"status"_s],
              u"ok"_s);

    ASSERT_EQ(rpc(sender.user, u"send_message"_s, {{u"p_conv"_s, room}, {u"p_body"_s, u"안녕"_s}}).status, 204);
    // The 204 carries no message id; the change itself supplies it for delete_message below.
    const QJsonObject sent = dataOf(receiver.nextChangeOn(u"realtime:room"_s));
    EXPECT_EQ(sent[u"type"_s], u"INSERT"_s);
    EXPECT_EQ(sent[u"record"_s][u"body"_s], u"안녕"_s);
    EXPECT_EQ(sent[u"record"_s][u"sender_id"_s], sender.user.id);
    ASSERT_EQ(rpc(sender.user, u"delete_message"_s, {{u"p_id"_s, sent[u"record"_s][u"id"_s]}}).status, 204);
    const QJsonObject deleted = dataOf(receiver.nextChangeOn(u"realtime:room"_s));
    // This call marks the row with deleted_at and keeps it, so the change is an UPDATE, whereas
    // rows::deleteMessage in the tests above brings a DELETE.
    EXPECT_EQ(deleted[u"type"_s], u"UPDATE"_s);
    EXPECT_FALSE(deleted[u"record"_s][u"deleted_at"_s].isNull());

    const QJsonObject event{{u"user_id"_s, sender.user.id},
                            {u"id"_s, u"rest"_s},
                            {u"title"_s, u"first"_s},
                            {u"start_at"_s, u"2025-03-07T10:00:00"_s},
                            {u"end_at"_s, u"2025-03-07T11:00:00"_s}};
    upsert(sender.user, u"events"_s, {event});
    // Same user_id and id with another title: the second upsert hits the existing row and arrives
    // as an UPDATE, not a second INSERT.
    QJsonObject renamed = event;
    renamed.insert(u"title"_s, u"second"_s);
    upsert(sender.user, u"events"_s, {renamed});
    ASSERT_EQ(
        request("DELETE", u"/rest/v1/events?user_id=eq.%1&id=eq.rest"_s.arg(sender.user.id), sender.user.accessToken)
            .status,
        204);
    sender.settle();
    const QList<QJsonObject> changes = sender.changesOn(u"realtime:events"_s);
    ASSERT_THAT(typesOf(changes), ::testing::ElementsAre(u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s));
    EXPECT_EQ(dataOf(changes.at(1))[u"record"_s][u"title"_s], u"second"_s);
}

TEST(RealtimeChangesTest, LongRowsArriveWhole)
{
    Subscriber subscriber;
    ASSERT_EQ(subscriber.client.join(u"realtime:long"_s, {changesOf(u"events"_s, u"*"_s, ownRows(subscriber.user))},
                                     subscriber.user.accessToken)[u"status"_s],
              u"ok"_s);
    // Two characters of 3 UTF-8 bytes each, repeated 10,000 times: 20,000 characters or 60,000
    // bytes. Comparing the whole text would show a cut or a split character.
    const QString memo = u"메모"_s.repeated(10'000);
    rows::insertEvent(subscriber.user.id, u"long"_s, memo);
    EXPECT_EQ(dataOf(subscriber.nextChangeOn(u"realtime:long"_s))[u"record"_s][u"memo"_s], memo);
}

} // namespace
} // namespace velto::test
