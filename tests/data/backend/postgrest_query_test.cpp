/*
 * Checks the HTTP that PostgrestQuery and callProcedure put on the wire and what they make of the
 * answers. A query collects columns, filters and order through chained calls, and get, getPage,
 * upsert, update or delete_ then sends it with the matching method. The tests set a canned answer
 * where the result matters, wait for the task and read the recorded request, often comparing whole
 * strings because names, operators and escaping all carry meaning for PostgREST. Procedures go
 * through the same client to a path under rpc.
 */
#include "data/backend/postgrest_query.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

// Built anew for each test or table case, so the first recorded request is the one under test. The
// server comes first because the client needs its address when it is built.
struct RestFixture {
    test::FakeBackendServer server;
    BackendClient client{server.url(), u"k"_s};
};

TEST(PostgrestQuery, FiltersOrderAndLimitTravelInTheQuery)
{
    RestFixture f;
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.body = R"([{"id":"a"}])"}; });
    PostgrestQuery query(f.client, u"messages"_s);
    // The calls change the query itself, so the chain's result can be dropped and get still sends
    // all of it.
    query.select(u"id,payload"_s)
        .eq(u"kind"_s, u"plan"_s)
        .isNull(u"deleted_at"_s)
        .notNull(u"payload"_s)
        .gte(u"payload->>start"_s, u"2025-03-05T09:00:00"_s)
        .order(u"created_at"_s, true)
        .limit(1);
    EXPECT_EQ(test::waitForTask(query.get()), (QJsonArray{QJsonObject{{u"id"_s, u"a"_s}}}));
    const test::RecordedRequest &request = f.server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path(), "/rest/v1/messages");
    // Parameters keep the order of the calls. Names are escaped like values, so the arrow in
    // payload->>start becomes -%3E%3E, while the point after the operator stays as it is.
    EXPECT_EQ(request.query(), "select=id%2Cpayload&kind=eq.plan&deleted_at=is.null&payload=not.is.null"
                               "&payload-%3E%3Estart=gte.2025-03-05T09%3A00%3A00&order=created_at.asc&limit=1");
}

TEST(PostgrestQuery, OrderColumnsGoInOneParameter)
{
    RestFixture f;
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.body = "[]"}; });
    test::waitForTask(PostgrestQuery(f.client, u"events"_s)
                          .order(u"start_at"_s, false)
                          .eq(u"user_id"_s, u"u"_s)
                          .order(u"id"_s, true)
                          .get());
    // The second order call joins the parameter the first one opened, so both columns stand before
    // user_id though that filter was added between them.
    EXPECT_EQ(f.server.requests().first().query(), "order=start_at.desc%2Cid.asc&user_id=eq.u");
}

TEST(PostgrestQuery, APageAsksForACountWhenToldAndTellsTheTotal)
{
    // The total is the part after the slash, and a star there gives none. With no range at all the
    // rows in hand are taken as the end, so offset 10 and two rows make 12.
    const struct {
        const char *what;
        qint64 offset;
        bool counted;
        QByteArray body;
        QByteArray contentRange;
        std::optional<qint64> total;
    } cases[] = {
        {"a first page", 0, true, R"([{"id":"a"},{"id":"b"}])", "0-1/2500", 2500},
        {"a later page", 10, true, R"([{"id":"a"},{"id":"b"}])", "10-11/2500", 2500},
        {"no rows", 0, true, "[]", "*/0", 0},
        {"an uncounted answer", 10, true, R"([{"id":"a"},{"id":"b"}])", "10-11/*", std::nullopt},
        {"a page asked for without a count", 10, false, R"([{"id":"a"},{"id":"b"}])", "10-11/*", std::nullopt},
        {"an answer without a range holds all there is", 10, true, R"([{"id":"a"},{"id":"b"}])", {}, 12},
    };
    for (const auto &c : cases) {
        RestFixture f;
        f.server.setHandler([&c](const test::RecordedRequest &) {
            test::FakeResponse response{.body = c.body};
            if (!c.contentRange.isEmpty())
                response.headers.append({"Content-Range", c.contentRange});
            return response;
        });
        const RowPage page =
            test::waitForTask(PostgrestQuery(f.client, u"events"_s).select(u"id"_s).getPage(c.offset, c.counted));
        EXPECT_EQ(page.rows, QJsonDocument::fromJson(c.body).array()) << c.what;
        EXPECT_EQ(page.total, c.total) << c.what;
        const test::RecordedRequest &request = f.server.requests().first();
        EXPECT_EQ(request.header("prefer"), c.counted ? "count=exact" : "") << c.what;
        EXPECT_EQ(request.query(),
                  c.offset == 0 ? QByteArray("select=id") : "select=id&offset=" + QByteArray::number(c.offset))
            << c.what;
    }
}

TEST(PostgrestQuery, EveryFilterValueArrivesExactly)
{
    RestFixture f;
    // These values hold characters that have a meaning in a URL or in PostgREST's filters. The
    // last starts like an operator and must arrive as eq.eq.nested, where only the first eq. is
    // one.
    const QList<QString> values{u"a+b"_s, u"x&y=z"_s, u"1,2"_s, u"(in):tricky"_s, u"100% 한글 /?#"_s, u"eq.nested"_s};
    for (const QString &value : values)
        test::waitForTask(PostgrestQuery(f.client, u"events"_s).eq(u"id"_s, value).delete_());
    ASSERT_EQ(f.server.requests().size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QUrlQuery received(QString::fromLatin1(f.server.requests()[i].query()));
        EXPECT_EQ(received.queryItemValue(u"id"_s, QUrl::FullyDecoded), u"eq."_s + values[i]);
        // An ampersand left bare in x&y=z would split the value and show up as a second parameter.
        EXPECT_EQ(received.queryItems().size(), 1) << values[i].toStdString();
    }
}

TEST(PostgrestQuery, UpsertMergesDuplicatesInOneRequest)
{
    RestFixture f;
    const QJsonArray rows{QJsonObject{{u"id"_s, u"a"_s}}, QJsonObject{{u"id"_s, u"b"_s}}};
    test::waitForTask(PostgrestQuery(f.client, u"events"_s).upsert(rows));
    const test::RecordedRequest &request = f.server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/rest/v1/events");
    // PostgREST turns a plain insert into an upsert by this header: rows whose key exists are
    // merged, and no rows are sent back.
    EXPECT_EQ(request.header("prefer"), "resolution=merge-duplicates,return=minimal");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).array(), rows);
}

TEST(PostgrestQuery, UpdateAndDeleteCarryTheirFilters)
{
    RestFixture f;
    // Filters are what limits an update or a delete; without them PostgREST addresses the whole
    // table. They go in the query, while the new values go in the body.
    test::waitForTask(PostgrestQuery(f.client, u"events"_s)
                          .eq(u"user_id"_s, u"u"_s)
                          .isNull(u"ended_at"_s)
                          .update({{u"done"_s, true}}));
    test::waitForTask(PostgrestQuery(f.client, u"events"_s).eq(u"series_id"_s, u"s"_s).delete_());
    const test::RecordedRequest &update = f.server.requests()[0];
    EXPECT_EQ(update.method, "PATCH");
    EXPECT_EQ(update.target, "/rest/v1/events?user_id=eq.u&ended_at=is.null");
    EXPECT_EQ(update.header("prefer"), "return=minimal");
    EXPECT_EQ(QJsonDocument::fromJson(update.body).object(), (QJsonObject{{u"done"_s, true}}));
    EXPECT_EQ(f.server.requests()[1].method, "DELETE");
    EXPECT_EQ(f.server.requests()[1].target, "/rest/v1/events?series_id=eq.s");
}

TEST(PostgrestQuery, ReadThatIsNotARowListIsABadReply)
{
    RestFixture f;
    // The answer is valid JSON, so it is the shape, an object instead of an array, that causes the
    // failure.
    f.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.body = R"({"id":"a"})"}; });
    EXPECT_EQ(test::failureOf(PostgrestQuery(f.client, u"events"_s).get()).failure, BackendFailure::badReply);
}

TEST(RemoteProcedures, PostTheParametersAndReadAnyAnswer)
{
    struct Case {
        test::FakeResponse response;
        QJsonValue expected;
    };
    // A procedure may answer with a bare value, which need not be an object or an array. A 204 has
    // no body and reads as null, the same as a body that says null.
    const QList<Case> cases{
        {{.body = R"("conversation-id")"}, u"conversation-id"_s},
        {{.body = R"([{"consented":true}])"}, QJsonArray{QJsonObject{{u"consented"_s, true}}}},
        {{.status = 204}, QJsonValue::Null},
        {{.body = "null"}, QJsonValue::Null},
    };
    for (const Case &c : cases) {
        RestFixture f;
        f.server.setHandler([&c](const test::RecordedRequest &) { return c.response; });
        EXPECT_EQ(test::waitForTask(callProcedure(f.client, u"get_or_create_dm"_s, {{u"p_friend"_s, u"f"_s}})),
                  c.expected);
        const test::RecordedRequest &request = f.server.requests().first();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/rest/v1/rpc/get_or_create_dm");
        EXPECT_EQ(request.body, R"({"p_friend":"f"})");
    }
}

TEST(RemoteProcedures, NoParametersSendAnEmptyObjectAndErrorsKeepTheMessage)
{
    RestFixture f;
    f.server.setHandler([](const test::RecordedRequest &) {
        return test::FakeResponse{.status = 400,
                                  .body = R"({"code":"P0001","message":"friend limit","details":null,"hint":null})"};
    });
    const BackendError error = test::failureOf(callProcedure(f.client, u"respond_friend_request"_s, {}));
    // An empty parameter object is still sent as {}, not as an empty body.
    EXPECT_EQ(f.server.requests().first().body, "{}");
    EXPECT_EQ(error.api, BackendApi::rest);
    EXPECT_EQ(error.message, u"friend limit"_s);
}

} // namespace
} // namespace velto::backend
