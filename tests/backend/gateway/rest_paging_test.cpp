#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

// Events "e0000" … in order of their ids.
QJsonArray manyEvents(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        rows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("e%1").arg(i, 4, 10, QLatin1Char('0'))},
                                {QStringLiteral("title"), QStringLiteral("t")},
                                {QStringLiteral("start_at"), QStringLiteral("2025-03-05T09:00:00")},
                                {QStringLiteral("end_at"), QStringLiteral("2025-03-05T10:00:00")}});
    }
    return rows;
}

// Reads stop at the server's max rows, as on a hosted project; a client pages for the rest.
class RestPagingTest : public ::testing::Test
{
protected:
    void TearDown() override { LocalBackend::shared().control(QStringLiteral("reset")); }

    static void setMaxRows(int rows)
    {
        const HttpReply reply =
            LocalBackend::shared().control(QStringLiteral("max-rows"), {{QStringLiteral("rows"), rows}});
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }

    [[nodiscard]] HttpReply read(const QString &query,
                                 const QList<std::pair<QByteArray, QByteArray>> &headers = {}) const
    {
        HttpCall call = LocalBackend::shared().call(
            "GET", QStringLiteral("/rest/v1/events?select=id&order=id&") + query, m_user.accessToken);
        call.headers.append(headers);
        return sendAndWait(call);
    }

    BackendUser m_user = LocalBackend::shared().createUser();
};

TEST_F(RestPagingTest, AReadStopsAtAThousandRowsByDefault)
{
    upsert(m_user, QStringLiteral("events"), manyEvents(1005));
    const HttpReply capped = read({});
    ASSERT_EQ(capped.status, 200);
    EXPECT_EQ(capped.json().toArray().size(), 1000);
    EXPECT_EQ(capped.header("content-range"), "0-999/*");
    const HttpReply counted = read(QStringLiteral("limit=5000"), {{"Prefer", "count=exact"}});
    EXPECT_EQ(counted.status, 206);
    EXPECT_EQ(counted.json().toArray().size(), 1000);
    EXPECT_EQ(counted.header("content-range"), "0-999/1005");
}

TEST_F(RestPagingTest, PagesWithRangeOffsetAndLimitUnderTheCap)
{
    const QJsonArray rows = manyEvents(25);
    upsert(m_user, QStringLiteral("events"), rows);
    setMaxRows(10);
    const struct {
        const char *what;
        QString query;
        QByteArray range;
        QStringList expected;
        QByteArray contentRange;
    } cases[] = {
        {"the first page", {}, {}, columnValues(QJsonArray(rows)).mid(0, 10), "0-9/*"},
        {"a limit past the cap", QStringLiteral("limit=50"), {}, columnValues(QJsonArray(rows)).mid(0, 10), "0-9/*"},
        {"an offset", QStringLiteral("offset=20"), {}, columnValues(QJsonArray(rows)).mid(20), "20-24/*"},
        {"a range", {}, "10-14", columnValues(QJsonArray(rows)).mid(10, 5), "10-14/*"},
        {"an open range", {}, "18-", columnValues(QJsonArray(rows)).mid(18, 7), "18-24/*"},
        {"a range with a limit and offset", QStringLiteral("limit=3&offset=5"), "5-",
         columnValues(QJsonArray(rows)).mid(5, 3), "5-7/*"},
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
    for (const auto &[query, range] : {std::pair<QString, QByteArray>{{}, "5-2"}, {QStringLiteral("limit=3"), "5-"}}) {
        const HttpReply empty = read(query, {{"Range", range}});
        EXPECT_EQ(empty.status, 416) << range.toStdString();
        EXPECT_EQ(empty.json()[QStringLiteral("code")], QStringLiteral("PGRST103")) << range.toStdString();
    }

    // A client that pages by the counted total gets every row once.
    QStringList paged;
    for (int offset = 0;; offset += 10) {
        const HttpReply page = read(QStringLiteral("offset=%1").arg(offset), {{"Prefer", "count=exact"}});
        paged += columnValues(page.json());
        const QByteArray total = page.header("content-range").split('/').last();
        if (paged.size() >= total.toInt() || page.json().toArray().isEmpty()) {
            break;
        }
    }
    EXPECT_EQ(paged, columnValues(QJsonArray(rows)));
}

TEST_F(RestPagingTest, FunctionResultsStopAtTheCapToo)
{
    const BackendUser first = LocalBackend::shared().createUser();
    const BackendUser second = LocalBackend::shared().createUser();
    befriend(m_user, first);
    befriend(m_user, second);
    ASSERT_EQ(rpc(m_user, QStringLiteral("my_friendships")).json().toArray().size(), 2);
    setMaxRows(1);
    const HttpReply capped = rpc(m_user, QStringLiteral("my_friendships"));
    EXPECT_EQ(capped.json().toArray().size(), 1);
    EXPECT_EQ(capped.header("content-range"), "0-0/*");
    const HttpReply next =
        request("POST", QStringLiteral("/rest/v1/rpc/my_friendships?offset=1"), m_user.accessToken, QJsonObject{});
    EXPECT_EQ(next.json().toArray().size(), 1);
    EXPECT_EQ(next.header("content-range"), "1-1/*");
    EXPECT_NE(next.json()[0], capped.json()[0]);
}

TEST_F(RestPagingTest, OnlyTheServiceKeyChangesTheCapAndResetRestoresIt)
{
    upsert(m_user, QStringLiteral("events"), manyEvents(3));
    const HttpReply refused = sendAndWait(
        LocalBackend::shared().call("POST", QStringLiteral("/_test/max-rows"), m_user.accessToken, R"({"rows":1})"));
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(read({}).json().toArray().size(), 3);
    for (const QJsonValue &bad : {QJsonValue(0), QJsonValue(2.5), QJsonValue(QStringLiteral("5"))}) {
        EXPECT_EQ(LocalBackend::shared().control(QStringLiteral("max-rows"), {{QStringLiteral("rows"), bad}}).status,
                  400);
    }
    setMaxRows(2);
    EXPECT_EQ(read({}).json().toArray().size(), 2);
    LocalBackend::shared().control(QStringLiteral("reset"));
    EXPECT_EQ(read({}).json().toArray().size(), 3);
}

} // namespace
} // namespace velto::test
