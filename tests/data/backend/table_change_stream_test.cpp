/*
 * Checks the live list behind watchTable: it joins a realtime channel, reads the table over HTTP,
 * merges pushed changes into the rows by key and delivers the whole sorted list when it has
 * changed. The fixture's server answers reads from a list of rows the test can edit, and changes
 * are pushed by hand on the joined topic. Delivered ids and error texts are collected in the order
 * they come. Tests mostly wait for one delivery before pushing the next change, since the number
 * of lists is their sign that a change was handled.
 */
#include "data/backend/supabase_client.h"
#include "paged_table.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

// Long enough for a sanitized run on a loaded machine; only a failing test waits this long.
constexpr int kWait = 10'000;

// The default room is the one watch() filters by, so a message belongs to the watched list unless
// a test names another room.
QJsonObject message(const QString &id, const QString &createdAt, const QString &room = u"c1"_s)
{
    return {{"id"_L1, id}, {"conversation_id"_L1, room}, {"created_at"_L1, createdAt}};
}

// "a b" → the ids a and b.
QStringList ids(const char *spaced)
{
    return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts);
}

// Unlike a fixture on virtual time, this one waits for real. The single retry delay of 50 ms
// brings a dropped socket back quickly, and the temporary folder with the file backing keeps
// sessions off the machine's own storage.
struct StreamFixture {
    test::FakeBackendServer server;
    QTemporaryDir folder;
    // The heartbeat keeps its usual pace: a dropped socket is seen by its closing, and a heartbeat a
    // loaded machine answers late would drop the socket of a test that never meant it.
    SupabaseClient client{server.url(), u"k"_s,
                          SupabaseOptions{.realtime = RealtimeTiming{.retryDelays = {50ms}},
                                          .sessionFolder = folder.path(),
                                          .sessionBacking = SessionStore::Backing::fileOnly}};
    // Turned into JSON at the moment of each request, so an edit shows in the next read. The
    // server hands the rows out as they stand, neither filtered nor sorted.
    QJsonArray rows;
    QObject owner;
    QList<QStringList> lists; // the ids of every delivered list
    QStringList errors;

    StreamFixture()
    {
        server.setHandler([this](const test::RecordedRequest &) {
            return test::FakeResponse{.body = QJsonDocument(rows).toJson(QJsonDocument::Compact)};
        });
    }

    ListStream<QJsonObject> messages(const QString &room = u"c1"_s)
    {
        // The true in the order means ascending and appears in the request as created_at.asc.
        return client.watchTable(TableStreamSpec{.table = u"messages"_s,
                                                 .keyColumns = {u"id"_s},
                                                 .filter = EqFilter{u"conversation_id"_s, room},
                                                 .order = RowOrder{u"created_at"_s, true}});
    }

    // Many tests ignore the returned subscription and still get their lists: letting go of it does
    // not end the stream, calling cancel() does.
    ListStream<QJsonObject>::Subscription watch(const QString &room = u"c1"_s) { return listenTo(messages(room)); }

    ListStream<QJsonObject>::Subscription listenTo(const ListStream<QJsonObject> &stream)
    {
        return stream.listen(
            &owner,
            [this](const QList<QJsonObject> &list) {
                QStringList ids;
                for (const QJsonObject &row : list)
                    ids.append(row.value("id"_L1).toString());
                lists.append(ids);
            },
            [this](std::exception_ptr error) {
                // An exception_ptr can be looked into only by throwing it again.
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception &e) {
                    errors.append(QString::fromUtf8(e.what()));
                }
            });
    }

    bool waitForLists(qsizetype count)
    {
        return QTest::qWaitFor([&] { return lists.size() >= count; }, kWait);
    }

    // The client chooses the topic, so it is taken from the latest join. A push therefore needs a
    // join that has reached the server, and after a reconnect it goes to the new one.
    void push(const QString &type, const QJsonObject &record, const QJsonObject &old = {})
    {
        server.pushChange(server.framesOf(u"phx_join"_s).last().value("topic"_L1).toString(), type, u"messages"_s,
                          record, old);
    }
};

TEST(TableChangeStream, SubscribesFirstThenDeliversTheReadList)
{
    StreamFixture f;
    f.rows = {message(u"b"_s, u"2025-03-05T10:00:00+00:00"_s), message(u"a"_s, u"2025-03-05T09:00:00+00:00"_s)};
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    // The fake answers in the order it is given; the stream keeps the asked order on every list.
    EXPECT_EQ(f.lists.first(), ids("a b"));
    const QJsonObject join = f.server.framesOf(u"phx_join"_s).first();
    EXPECT_EQ(join["payload"_L1]["config"_L1]["postgres_changes"_L1][0]["filter"_L1].toString(),
              u"conversation_id=eq.c1"_s);
    // Joining and reading lead to one request, not to a second read once the channel is up. In its
    // target %2A is the star and %2C the comma.
    ASSERT_EQ(f.server.requests().size(), 1);
    // Ties go by the key, so that the order is the same on every read and page.
    EXPECT_EQ(f.server.requests().first().target,
              "/rest/v1/messages?select=%2A&conversation_id=eq.c1&order=created_at.asc%2Cid.asc");
}

// The list starts as a at 09:00. Inserting c at 11:00 gives a c, b at 10:00 goes between them, and
// moving a to 12:00 puts it last: b c a. Deleting c leaves b a, and b's change of room leaves a.
TEST(TableChangeStream, MergesEveryChangeByKeyAndDeliversTheWholeList)
{
    StreamFixture f;
    f.rows = {message(u"a"_s, u"2025-03-05T09:00:00+00:00"_s)};
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    f.push(u"INSERT"_s, message(u"c"_s, u"2025-03-05T11:00:00.5+00:00"_s));
    ASSERT_TRUE(f.waitForLists(2));
    f.push(u"INSERT"_s, message(u"b"_s, u"2025-03-05T10:00:00.123456+00:00"_s));
    ASSERT_TRUE(f.waitForLists(3));
    f.push(u"UPDATE"_s, message(u"a"_s, u"2025-03-05T12:00:00+00:00"_s));
    ASSERT_TRUE(f.waitForLists(4));
    // The delete carries nothing but the key, which has to be enough to find the row.
    f.push(u"DELETE"_s, {}, {{"id"_L1, "c"_L1}});
    ASSERT_TRUE(f.waitForLists(5));
    // A row that moves to another room leaves this list.
    f.push(u"UPDATE"_s, message(u"b"_s, u"2025-03-05T10:00:00+00:00"_s, u"c2"_s));
    ASSERT_TRUE(f.waitForLists(6));
    const QList<QStringList> expected{ids("a"), ids("a c"), ids("a b c"), ids("b c a"), ids("b a"), ids("a")};
    EXPECT_EQ(f.lists, expected);
    // The later five lists came from pushed changes alone, without another read.
    EXPECT_EQ(f.server.requests().size(), 1);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(TableChangeStream, AChangeTheListAlreadyHoldsDeliversNoListAgain)
{
    StreamFixture f;
    const QJsonObject held = message(u"a"_s, u"2025-03-05T09:00:00+00:00"_s);
    f.rows = {held};
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    // A write of ours that the read already holds, the delete of a row never held, a row of
    // another room: the list stays as it was.
    f.push(u"UPDATE"_s, held);
    f.push(u"DELETE"_s, {}, {{"id"_L1, "z"_L1}});
    f.push(u"INSERT"_s, message(u"x"_s, u"2025-03-05T10:00:00+00:00"_s, u"c2"_s));
    // This row does change the list. Changes arrive in order, so if it gives the second list, the
    // three before it gave none.
    f.push(u"INSERT"_s, message(u"b"_s, u"2025-03-05T11:00:00+00:00"_s));
    ASSERT_TRUE(f.waitForLists(2));
    EXPECT_EQ(f.lists, (QList<QStringList>{ids("a"), ids("a b")}));
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(TableChangeStream, ChangesDuringTheReadAreMergedIntoIt)
{
    StreamFixture f;
    f.rows = {message(u"a"_s, u"2025-03-05T09:00:00+00:00"_s), message(u"gone"_s, u"2025-03-05T09:30:00+00:00"_s)};
    // Pushing from inside the handler works because the channel has joined before the read goes
    // out. The answer is held back 200 ms, so both changes reach the client while it is still
    // waiting.
    f.server.setHandler([&f](const test::RecordedRequest &) {
        // The read was taken before these changes reached the server's answer.
        f.push(u"INSERT"_s, message(u"new"_s, u"2025-03-05T10:00:00+00:00"_s));
        f.push(u"DELETE"_s, {}, {{"id"_L1, "gone"_L1}});
        return test::FakeResponse{.body = QJsonDocument(f.rows).toJson(QJsonDocument::Compact), .delay = 200ms};
    });
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    // Leaves time for a stray second list. The one list must contain the new row and lack the
    // deleted one, although the answer says the opposite of both.
    QTest::qWait(100);
    EXPECT_EQ(f.lists, QList<QStringList>{ids("a new")});
}

TEST(TableChangeStream, BadRowMakesThatDeliveryAnErrorAndLaterOnesGoOn)
{
    StreamFixture f;
    // The table is empty, so the first list is an empty one.
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    // Without an id the row cannot be merged by key.
    f.push(u"INSERT"_s, {{"conversation_id"_L1, "c1"_L1}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.errors.size() == 1; }, kWait));
    f.push(u"INSERT"_s, message(u"x"_s, u"2025-03-05T09:00:00+00:00"_s));
    ASSERT_TRUE(f.waitForLists(2));
    // The bad row was not kept: the next list holds the good one alone.
    EXPECT_EQ(f.lists.last(), QStringList{u"x"_s});
}

// After a failed read there is no list to merge a change into, so the change sets off a new read
// instead.
TEST(TableChangeStream, FailedReadIsAStreamErrorAndTheNextChangeReadsAgain)
{
    StreamFixture f;
    bool fail = true;
    f.server.setHandler([&](const test::RecordedRequest &) {
        if (fail)
            return test::FakeResponse{.status = 500, .body = R"({"message":"down"})"};
        return test::FakeResponse{.body = R"([{"id":"a","conversation_id":"c1"}])"};
    });
    f.watch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.errors.size() == 1; }, kWait));
    // The server's own message reaches the listener.
    EXPECT_TRUE(f.errors.first().contains(u"down"_s));
    fail = false;
    f.push(u"INSERT"_s, {{"id"_L1, "a"_L1}, {"conversation_id"_L1, "c1"_L1}});
    ASSERT_TRUE(f.waitForLists(1));
    EXPECT_EQ(f.lists.last(), QStringList{u"a"_s});
}

// The same value goes through two encodings, percent signs in the request and quotes in the
// realtime filter, and must still match the plain value in a pushed row.
TEST(TableChangeStream, FilterValueWithSpecialCharactersRoundTripsExactly)
{
    StreamFixture f;
    const QString room = u"a,b&c+d=e (x):y"_s;
    f.watch(room);
    ASSERT_TRUE(f.waitForLists(1));
    // QUrlQuery splits at a bare &, so a value sent without encoding would come back cut off after
    // a,b.
    const QUrlQuery query(QString::fromLatin1(f.server.requests().first().query()));
    EXPECT_EQ(query.queryItemValue(u"conversation_id"_s, QUrl::FullyDecoded), u"eq."_s + room);
    const QJsonObject join = f.server.framesOf(u"phx_join"_s).first();
    // The comma would split the realtime filter: the value goes in quotes.
    EXPECT_EQ(join["payload"_L1]["config"_L1]["postgres_changes"_L1][0]["filter"_L1].toString(),
              u"conversation_id=eq.\""_s + room + u'"');
    f.push(u"INSERT"_s, message(u"m"_s, u"2025-03-05T09:00:00+00:00"_s, room));
    ASSERT_TRUE(f.waitForLists(2));
    EXPECT_EQ(f.lists.last(), QStringList{u"m"_s});
}

TEST(TableChangeStream, DroppedSocketRejoinsAndTheStreamResumes)
{
    StreamFixture f;
    f.rows = {message(u"a"_s, u"2025-03-05T09:00:00+00:00"_s)};
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    // Added without a push, so this row can reach the list only through another read.
    f.rows.append(message(u"missed"_s, u"2025-03-05T10:00:00+00:00"_s));
    f.server.dropSockets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.errors.isEmpty(); }, kWait));
    // After the rejoin the list is read again, with what happened while the socket was down.
    ASSERT_TRUE(f.waitForLists(2));
    EXPECT_EQ(f.lists.last(), ids("a missed"));
    // Shows that the new channel delivers changes as well, on top of the list read after the
    // rejoin.
    f.push(u"INSERT"_s, message(u"later"_s, u"2025-03-05T11:00:00+00:00"_s));
    ASSERT_TRUE(f.waitForLists(3));
    EXPECT_EQ(f.lists.last(), ids("a missed later"));
}

// Eight rows behind a cap of three are read from the offsets 0, 2, 4 and 6. The step is one less
// than the cap, so neighbouring pages share a row.
TEST(TableChangeStream, EveryReadTakesEveryPage)
{
    StreamFixture f;
    test::PagedTable table{.rows = {}, .cap = 3, .counted = true};
    // Two-digit minutes keep the time stamps valid and the ids in the order of their times.
    for (int minute = 10; minute < 18; ++minute)
        table.rows.append(message(u"m%1"_s.arg(minute), u"2025-03-05T09:%1:00+00:00"_s.arg(minute)));
    f.server.setHandler([&table](const test::RecordedRequest &request) { return table.answer(request); });
    f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    EXPECT_EQ(f.lists.last(), ids("m10 m11 m12 m13 m14 m15 m16 m17"));
    EXPECT_EQ(test::offsetsOf(f.server.requests()), (QList<qint64>{0, 2, 4, 6}));
    // The read after a rejoin pages as well.
    table.rows.append(message(u"m18"_s, u"2025-03-05T09:18:00+00:00"_s));
    f.server.dropSockets();
    ASSERT_TRUE(f.waitForLists(2));
    EXPECT_EQ(f.lists.last(), ids("m10 m11 m12 m13 m14 m15 m16 m17 m18"));
    // The first four offsets belong to the read before the drop.
    EXPECT_EQ(test::offsetsOf(f.server.requests()).mid(4), (QList<qint64>{0, 2, 4, 6}));
}

// One row without its key fails the whole read, even when earlier pages were good, and no partial
// list is delivered. Place 1 is in the page from offset 0, place 5 in the one from offset 4.
TEST(TableChangeStream, ARowWithoutItsKeyOnAnyPageFailsTheRead)
{
    const struct {
        const char *what;
        qsizetype place;
    } cases[] = {{"on the first page", 1}, {"on a later page", 5}};
    for (const auto &c : cases) {
        StreamFixture f;
        test::PagedTable table{.rows = {}, .cap = 3, .counted = true};
        for (int minute = 10; minute < 18; ++minute)
            table.rows.append(message(u"m%1"_s.arg(minute), u"2025-03-05T09:%1:00+00:00"_s.arg(minute)));
        table.rows[c.place] =
            QJsonObject{{"conversation_id"_L1, "c1"_L1}, {"created_at"_L1, "2025-03-05T09:30:00+00:00"_L1}};
        f.server.setHandler([&table](const test::RecordedRequest &request) { return table.answer(request); });
        f.watch();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.errors.size() == 1; }, kWait)) << c.what;
        EXPECT_TRUE(f.errors.first().contains(u"lacks its key"_s)) << c.what << ": " << f.errors.first().toStdString();
        EXPECT_TRUE(f.lists.isEmpty()) << c.what;
    }
}

// When its one listener cancels, the stream tells the server it is leaving and gives the channel
// back to the client.
TEST(TableChangeStream, CancellingLeavesTheChannel)
{
    StreamFixture f;
    ListStream<QJsonObject>::Subscription subscription = f.watch();
    ASSERT_TRUE(f.waitForLists(1));
    subscription.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.server.framesOf(u"phx_leave"_s).isEmpty(); }, kWait));
    EXPECT_EQ(f.client.realtime().channelCount(), 0);
}

TEST(TableChangeStream, AListenerAfterTheLastOneLeftGetsOnlyTheListReadAnew)
{
    StreamFixture f;
    f.rows = {message(u"a"_s, u"2025-03-05T09:00:00+00:00"_s)};
    // Kept in a variable because both listeners have to use the same stream. Two calls of
    // messages() would make two streams and prove nothing about the old list.
    const ListStream<QJsonObject> stream = f.messages();
    ListStream<QJsonObject>::Subscription first = f.listenTo(stream);
    ASSERT_TRUE(f.waitForLists(1));
    first.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.server.framesOf(u"phx_leave"_s).isEmpty(); }, kWait));
    // Changed while nobody listened: the list read before follows it no longer.
    f.rows = {message(u"b"_s, u"2025-03-05T10:00:00+00:00"_s)};
    f.listenTo(stream);
    ASSERT_TRUE(f.waitForLists(2));
    EXPECT_EQ(f.lists, (QList<QStringList>{ids("a"), ids("b")}));
    // One read for each time the stream was started, so the second listener was not served from
    // the first one's rows.
    EXPECT_EQ(f.server.requests().size(), 2);
}

} // namespace
} // namespace velto::backend
