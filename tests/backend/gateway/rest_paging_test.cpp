/*
 * Checks through the running gateway how reads are cut into pages by the server's row cap, the
 * Range header and the limit and offset parameters. Tests store numbered events for a new user,
 * lower the cap through a test control where they need to, and compare the ids of the page and its
 * Content-Range with the expected slice. The cap belongs to the shared backend, so it is reset
 * after each test.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// Events "e0000" … in order of their ids.
QJsonArray manyEvents(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        // Padding to four digits makes the text order equal the numeric order: e0009 comes before
        // e0010, where e9 would sort after e10. This holds for up to 10000 rows.
        rows.append(QJsonObject{{u"id"_s, u"e%1"_s.arg(i, 4, 10, QLatin1Char('0'))},
                                {u"title"_s, u"t"_s},
                                {u"start_at"_s, u"2025-03-05T09:00:00"_s},
                                {u"end_at"_s, u"2025-03-05T10:00:00"_s}});
    }
    return rows;
}

// Reads stop at the server's max rows, as on a hosted project; a client pages for the rest.
class RestPagingTest : public ::testing::Test
{
protected:
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    // The ASSERT ends this helper and not the calling test, which would then go on under the old
    // cap.
    static void setMaxRows(int rows)
    {
        const HttpReply reply = LocalBackend::shared().control(u"max-rows"_s, {{u"rows"_s, rows}});
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }

    // Sorting by id is built in, because without a fixed order consecutive pages could overlap or
    // skip rows. The query text is added behind it and may be empty.
    [[nodiscard]] HttpReply read(const QString &query,
                                 const QList<std::pair<QByteArray, QByteArray>> &headers = {}) const
    {
        HttpCall call =
            LocalBackend::shared().call("GET", u"/rest/v1/events?select=id&order=id&"_s + query, m_user.accessToken);
        call.headers.append(headers);
        return sendAndWait(call);
    }

    // GoogleTest builds a new fixture for each test, so each test gets its own user and starts
    // without events.
    BackendUser m_user = LocalBackend::shared().createUser();
};

TEST_F(RestPagingTest, AReadStopsAtAThousandRowsByDefault)
{
    upsert(m_user, u"events"_s, manyEvents(1005));
    const HttpReply capped = read({});
    ASSERT_EQ(capped.status, 200);
    EXPECT_EQ(capped.json().toArray().size(), 1000);
    EXPECT_EQ(capped.header("content-range"), "0-999/*");
    // A larger limit does not lift the cap. With the count asked for, the total replaces the star,
    // and the status becomes 206 because 1000 of 1005 rows came back.
    const HttpReply counted = read(u"limit=5000"_s, {{"Prefer", "count=exact"}});
    EXPECT_EQ(counted.status, 206);
    EXPECT_EQ(counted.json().toArray().size(), 1000);
    EXPECT_EQ(counted.header("content-range"), "0-999/1005");
}

TEST_F(RestPagingTest, PagesWithRangeOffsetAndLimitUnderTheCap)
{
    const QJsonArray rows = manyEvents(25);
    upsert(m_user, u"events"_s, rows);
    setMaxRows(10);
    // With 25 rows and a cap of 10, the limit of 50 still gives ten rows, while offset 20 leaves
    // five, 20 to 24. The range "5-" with limit 3 and offset 5 meets in rows 5 to 7. A value that
    // is no plain range, such as "items=0-1", is ignored and gives the first page.
    const struct {
        const char *what;
        QString query;
        QByteArray range;
        QStringList expected;
        QByteArray contentRange;
    } cases[] = {
        {"the first page", {}, {}, columnValues(QJsonArray(rows)).mid(0, 10), "0-9/*"},
        {"a limit past the cap", u"limit=50"_s, {}, columnValues(QJsonArray(rows)).mid(0, 10), "0-9/*"},
        {"an offset", u"offset=20"_s, {}, columnValues(QJsonArray(rows)).mid(20), "20-24/*"},
        {"a range", {}, "10-14", columnValues(QJsonArray(rows)).mid(10, 5), "10-14/*"},
        {"an open range", {}, "18-", columnValues(QJsonArray(rows)).mid(18, 7), "18-24/*"},
        {"a range with a limit and offset", u"limit=3&offset=5"_s, "5-", columnValues(QJsonArray(rows)).mid(5, 3),
         "5-7/*"},
        {"a range that is not one", {}, "items=0-1", columnValues(QJsonArray(rows)).mid(0, 10), "0-9/*"},
    };
    for (const auto &entry : cases) {
        QList<std::pair<QByteArray, QByteArray>> headers;
        if (!entry.range.isEmpty()) {
            headers.append({"Range", entry.range});
        }
        const HttpReply page = read(entry.query, headers);
        EXPECT_EQ(page.status, 200) << entry.what << ": " << page.body.toStdString();
        EXPECT_EQ(columnValues(page.json()), entry.expected) << entry.what;
        EXPECT_EQ(page.header("content-range"), entry.contentRange) << entry.what;
    }
    // Ranges that hold no row.
    for (const auto &[query, range] : {std::pair<QString, QByteArray>{{}, "5-2"}, {u"limit=3"_s, "5-"}}) {
        // "5-2" ends before it starts. Limit 3 covers rows 0 to 2, which a range starting at 5
        // does not touch.
        const HttpReply empty = read(query, {{"Range", range}});
        EXPECT_EQ(empty.status, 416) << range.toStdString();
        EXPECT_EQ(empty.json()[u"code"_s], u"PGRST103"_s) << range.toStdString();
    }

    // A client that pages by the counted total gets every row once.
    QStringList paged;
    // Offsets 0, 10 and 20 bring 10, 10 and 5 rows, and the loop ends once 25 have been collected.
    // The test for an empty page stops it if the rows should run out before the total is reached.
    for (int offset = 0;; offset += 10) {
        const HttpReply page = read(u"offset=%1"_s.arg(offset), {{"Prefer", "count=exact"}});
        paged += columnValues(page.json());
        const QByteArray total = page.header("content-range").split('/').last();
        if (paged.size() >= total.toInt() || page.json().toArray().isEmpty()) {
            break;
        }
    }
    // Comparing whole lists catches a repeated or misplaced row as well as a missing one.
    EXPECT_EQ(paged, columnValues(QJsonArray(rows)));
}

TEST_F(RestPagingTest, FunctionResultsStopAtTheCapToo)
{
    const BackendUser first = LocalBackend::shared().createUser();
    const BackendUser second = LocalBackend::shared().createUser();
    befriend(m_user, first);
    befriend(m_user, second);
    ASSERT_EQ(rpc(m_user, u"my_friendships"_s).json().toArray().size(), 2);
    setMaxRows(1);
    const HttpReply capped = rpc(m_user, u"my_friendships"_s);
    EXPECT_EQ(capped.json().toArray().size(), 1);
    EXPECT_EQ(capped.header("content-range"), "0-0/*");
    const HttpReply next =
        request("POST", u"/rest/v1/rpc/my_friendships?offset=1"_s, m_user.accessToken, QJsonObject{});
    EXPECT_EQ(next.json().toArray().size(), 1);
    EXPECT_EQ(next.header("content-range"), "1-1/*");
    // The second page must hold the other friendship; an ignored offset would return the first one
    // again.
    EXPECT_NE(next.json()[0], capped.json()[0]);
}

TEST_F(RestPagingTest, OnlyTheServiceKeyChangesTheCapAndResetRestoresIt)
{
    upsert(m_user, u"events"_s, manyEvents(3));
    // A signed-in user's token is not enough for a test control, and the read that follows shows
    // that the refused call left the cap alone.
    const HttpReply refused =
        sendAndWait(LocalBackend::shared().call("POST", u"/_test/max-rows"_s, m_user.accessToken, R"({"rows":1})"));
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(read({}).json().toArray().size(), 3);
    // Zero, a fraction and a number sent as text are each refused, so a cap has to be a positive
    // whole JSON number.
    for (const QJsonValue &bad : {QJsonValue(0), QJsonValue(2.5), QJsonValue(u"5"_s)}) {
        EXPECT_EQ(LocalBackend::shared().control(u"max-rows"_s, {{u"rows"_s, bad}}).status, 400);
    }
    setMaxRows(2);
    EXPECT_EQ(read({}).json().toArray().size(), 2);
    LocalBackend::shared().control(u"reset"_s);
    EXPECT_EQ(read({}).json().toArray().size(), 3);
}

} // namespace
} // namespace velto::test
