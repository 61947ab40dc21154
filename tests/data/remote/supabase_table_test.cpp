/*
 * Checks the HTTP requests that a remote table sends, the rows it passes to a watcher and the
 * messages it raises when a write fails. A fake server records requests and plays back prepared
 * answers, and a fixture joins it to a client and an events table for one user. Writes must be
 * limited to that user's rows and be sent once. A refusal with a readable reason shows that
 * reason, while lost connections, time-outs and server errors share one general message.
 */
#include "data/backend/supabase_client.h"
#include "data/remote/supabase_table.h"
#include "data/sync_exception.h"
#include "support/fake_backend_server.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Needs no percent-encoding, so it appears unchanged in the expected queries below.
const QString kUser = u"7d3c9a52-0000-4000-8000-000000000001"_s;
const QString kNetworkMessage = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;

// A client of `url` whose requests give up after a short while.
std::unique_ptr<backend::SupabaseClient> clientOf(const QUrl &url, const QTemporaryDir &folder)
{
    // The limit of 250 ms keeps the time-out case short: an answer held back for a second is well
    // past it. Sessions go to a file in the given folder, so that folder has to outlive the
    // client.
    return std::make_unique<backend::SupabaseClient>(
        url, u"key"_s,
        backend::SupabaseOptions{.timeouts = backend::BackendTimeouts{.request = 250ms},
                                 .sessionFolder = folder.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly});
}

// The order of the members matters: the client needs the server's address and the folder, and the
// table needs the client. They are destroyed in reverse, so the client goes before the server and
// its folder.
struct TableFixture {
    test::FakeBackendServer server;
    QTemporaryDir folder;
    std::unique_ptr<backend::SupabaseClient> client = clientOf(server.url(), folder);
    SupabaseTable table{*client, CalendarTables::events, kUser};

    [[nodiscard]] const test::RecordedRequest &onlyRequest() const
    {
        // Counts before it reads, so a test that looks at its request this way also fails when the
        // table sent a second one.
        EXPECT_EQ(server.requests().size(), 1);
        return server.requests().first();
    }
};

// Bodies are compared as parsed values, so the order of keys and the spacing do not matter. A body
// that is not valid JSON comes out as an empty object.
QJsonValue json(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).isArray() ? QJsonValue(QJsonDocument::fromJson(body).array())
                                                   : QJsonValue(QJsonDocument::fromJson(body).object());
}

// The message of the SyncException the task raised; empty when it raised none.
QString syncMessage(QCoro::Task<> task)
{
    // Only a SyncException is turned into text. Any other exception passes through and fails the
    // test that called this.
    try {
        test::waitForTask(std::move(task));
    } catch (const SyncException &error) {
        return error.message();
    }
    return {};
}

TEST(SupabaseTable, UpsertWritesEveryRowAsTheUsersInOneRequest)
{
    TableFixture f;
    // The two rows cover both cases: a foreign user_id is overwritten and a missing one is added.
    const QJsonObject someoneElses{{u"id"_s, u"a"_s}, {u"user_id"_s, u"someone-else"_s}};
    const QJsonObject unowned{{u"id"_s, u"b"_s}, {u"title"_s, u"점심"_s}};
    test::waitForTask(f.table.upsert({someoneElses, unowned}));

    const test::RecordedRequest &request = f.onlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/rest/v1/events");
    // This preference is what makes PostgREST update a row whose key already exists; a plain POST
    // would be refused as a conflict. The header may hold other preferences too, hence contains.
    EXPECT_TRUE(request.header("prefer").contains("resolution=merge-duplicates"));
    EXPECT_EQ(json(request.body),
              (QJsonArray{QJsonObject{{u"id"_s, u"a"_s}, {u"user_id"_s, kUser}},
                          QJsonObject{{u"id"_s, u"b"_s}, {u"title"_s, u"점심"_s}, {u"user_id"_s, kUser}}}));
}

TEST(SupabaseTable, UpsertOfNothingSendsNothing)
{
    TableFixture f;
    test::waitForTask(f.table.upsert({}));
    // Leaves a request that was sent after all some time to arrive; without the wait the list
    // could be empty merely because it was read too early.
    QTest::qWait(50);
    EXPECT_TRUE(f.server.requests().isEmpty());
}

TEST(SupabaseTable, UpdateWhereSetsTheValuesOnTheUsersRowsThatPassTheFilter)
{
    // The user's own condition comes first in each query, even when the filter is empty, so an
    // update without a filter stays within that user's rows. Values must be encoded: in "e 1&x"
    // the space becomes %20 and the ampersand %26, which would otherwise start a new parameter.
    const struct {
        const char *name;
        RowFilter filter;
        const char *query;
    } cases[] = {
        {"no filter", {}, "user_id=eq.7d3c9a52-0000-4000-8000-000000000001"},
        {"equal columns",
         {.eq = {{u"id"_s, u"e 1&x"_s}, {u"series_id"_s, u"s1"_s}}, .isNull = {}, .notNull = {}},
         "user_id=eq.7d3c9a52-0000-4000-8000-000000000001&id=eq.e%201%26x&series_id=eq.s1"},
        {"null and not null",
         {.eq = {{u"id"_s, u"e1"_s}}, .isNull = {u"ended_at"_s}, .notNull = {u"started_at"_s}},
         "user_id=eq.7d3c9a52-0000-4000-8000-000000000001&id=eq.e1&ended_at=is.null&started_at=not.is.null"},
    };
    for (const auto &c : cases) {
        TableFixture f;
        // The null has to reach the server as a null, because that is how a column is cleared;
        // dropping the key would leave the old theme in place.
        const QJsonObject values{{u"ended_at"_s, u"2026-06-01T14:00:00"_s}, {u"theme_id"_s, QJsonValue::Null}};
        test::waitForTask(f.table.updateWhere(values, c.filter));
        const test::RecordedRequest &request = f.onlyRequest();
        EXPECT_EQ(request.method, "PATCH") << c.name;
        EXPECT_EQ(request.path(), "/rest/v1/events") << c.name;
        EXPECT_EQ(request.query(), c.query) << c.name;
        EXPECT_EQ(json(request.body), values) << c.name;
    }
}

TEST(SupabaseTable, DeleteWhereRemovesTheUsersRowsWithTheValues)
{
    TableFixture f;
    test::waitForTask(f.table.deleteWhere({{u"series_id"_s, u"s1"_s}}));
    const test::RecordedRequest &request = f.onlyRequest();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.path(), "/rest/v1/events");
    // The values become conditions in the query, added to the one for the user and not replacing
    // it.
    EXPECT_EQ(request.query(), "user_id=eq.7d3c9a52-0000-4000-8000-000000000001&series_id=eq.s1");
}

TEST(SupabaseTable, WatchFollowsTheUsersRowsWithTheLargestFirst)
{
    // In the queries %2A is an asterisk and %2C a comma. The named column sorts downwards, then
    // user_id and id upwards. By start_at, 2 January comes before 1 January, so "late" leads; by
    // key alone, "early" comes first in the alphabet.
    const struct {
        std::optional<QString> orderBy;
        const char *query;
        QStringList ids;
    } cases[] = {
        {u"start_at"_s,
         "select=%2A&user_id=eq.7d3c9a52-0000-4000-8000-000000000001&order=start_at.desc%2Cuser_id.asc%2Cid.asc",
         {u"late"_s, u"early"_s}},
        {std::nullopt,
         "select=%2A&user_id=eq.7d3c9a52-0000-4000-8000-000000000001&order=user_id.asc%2Cid.asc",
         {u"early"_s, u"late"_s}},
    };
    for (const auto &c : cases) {
        TableFixture f;
        // The answer is the same in both cases, with "early" first. The order expected for
        // start_at therefore comes about only if the table sorts the rows itself instead of
        // keeping the server's order.
        f.server.setHandler([](const test::RecordedRequest &) {
            return test::FakeResponse{.body = R"([{"user_id":"u","id":"early","start_at":"2026-01-01T09:00:00"},
                                            {"user_id":"u","id":"late","start_at":"2026-01-02T09:00:00"}])"};
        });
        QObject owner;
        QList<QStringList> lists;
        f.table.watch(c.orderBy).listen(&owner, [&lists](const QList<QJsonObject> &rows) {
            QStringList ids;
            for (const QJsonObject &row : rows)
                ids.append(row.value(u"id"_s).toString());
            lists.append(ids);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lists.isEmpty(); }, 3000));
        // Ties, and all rows when no column is named, go by the key, in the order asked of the server.
        EXPECT_EQ(lists.first(), c.ids);
        EXPECT_EQ(f.onlyRequest().query(), c.query);
        const QJsonObject join = f.server.framesOf(u"phx_join"_s).first().value(u"payload"_s).toObject();
        // The live subscription must name the same table and the same user as the fetch, or the
        // list would follow changes to other rows than those it started with.
        const QJsonObject changes =
            join.value(u"config"_s).toObject().value(u"postgres_changes"_s).toArray().first().toObject();
        EXPECT_EQ(changes.value(u"table"_s), u"events"_s);
        EXPECT_EQ(changes.value(u"filter"_s), u"user_id=eq."_s + kUser);
    }
}

TEST(SupabaseTable, EveryWriteShowsTheServersRefusalsAndNothingElseOfItsWords)
{
    // Showing the server's words takes two things: a status in the 400s and a JSON message. The
    // 429 has the status but only a page, and the 500 has a message but the wrong status, so both
    // end in the general text.
    const struct {
        const char *name;
        test::FakeResponse response;
        QString message;
    } failures[] = {
        {"a refusal of PostgREST",
         {.status = 400, .body = R"({"code":"23514","message":"new row violates check constraint","details":null})"},
         u"저장하지 못했어요 (new row violates check constraint)"_s},
        {"a refusal of row security",
         {.status = 403, .body = R"({"code":"42501","message":"permission denied for table events"})"},
         u"저장하지 못했어요 (permission denied for table events)"_s},
        {"a lost connection", {.hangUp = true}, kNetworkMessage},
        {"a time-out", {.status = 204, .delay = 1s}, kNetworkMessage},
        // The server's internals stay in the log.
        {"a database that is down",
         {.status = 503,
          .body = R"({"code":"08006","message":"connection to server at \"127.0.0.1\", port 5432 failed"})"},
         kNetworkMessage},
        {"a server error", {.status = 500, .body = R"({"code":"XX000","message":"internal error"})"}, kNetworkMessage},
        {"a gateway's page", {.status = 502, .body = "<html>Bad Gateway</html>"}, kNetworkMessage},
        {"a proxy's refusal", {.status = 429, .body = "<html>Too Many Requests</html>"}, kNetworkMessage},
    };
    // The writes go through the RemoteTable interface and leave the choice of table to the loop
    // below, where each of them meets each failure.
    const struct {
        const char *name;
        std::function<QCoro::Task<>(RemoteTable &)> write;
    } writes[] = {
        {"upsert",
         [](RemoteTable &table) {
             return table.upsert({QJsonObject{{u"id"_s, u"a"_s}}});
         }},
        {"updateWhere",
         [](RemoteTable &table) {
             return table.updateWhere({{u"done"_s, true}}, {.eq = {{u"id"_s, u"a"_s}}, .isNull = {}, .notNull = {}});
         }},
        {"deleteWhere",
         [](RemoteTable &table) {
             return table.deleteWhere({{u"id"_s, u"a"_s}});
         }},
    };
    for (const auto &failure : failures) {
        for (const auto &write : writes) {
            // A new server for each pair, so the count of requests below starts at zero.
            TableFixture f;
            f.server.setHandler([&failure](const test::RecordedRequest &) { return failure.response; });
            EXPECT_EQ(syncMessage(write.write(f.table)), failure.message) << failure.name << ", " << write.name;
            // Nothing is tried again. (Qt's own HTTP layer sends a request once more when the
            // connection closed before any answer came, so a lost connection is left out.)
            if (!failure.response.hangUp) {
                EXPECT_EQ(f.server.requests().size(), 1) << failure.name << ", " << write.name;
            }
        }
    }
}

TEST(SupabaseTable, AServerThatIsNotThereIsANetworkFailure)
{
    // Listening without naming a port lets the system pick a free one. Closing the server again
    // leaves an address on this machine that nothing answers, so the connection is refused at once
    // and no time-out is needed.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl url(u"http://127.0.0.1:%1"_s.arg(closed.serverPort()));
    closed.close();
    const QTemporaryDir folder;
    const auto client = clientOf(url, folder);
    SupabaseTable table(*client, CalendarTables::dayNotes, kUser);
    // A refused connection has to read the same as one that was lost halfway, for a delete as well
    // as for an upsert.
    EXPECT_EQ(syncMessage(table.deleteWhere({{u"day"_s, u"2026-07-01"_s}})), kNetworkMessage);
    EXPECT_EQ(syncMessage(table.upsert({QJsonObject{{u"day"_s, u"2026-07-01"_s}}})), kNetworkMessage);
}

} // namespace
} // namespace velto
