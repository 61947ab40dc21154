#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

const QByteArray kObjectType = "application/vnd.pgrst.object+json";

QJsonObject event(const QString &id, const QString &title, const QString &day)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("start_at"), day + QStringLiteral("T09:00:00")},
                       {QStringLiteral("end_at"), day + QStringLiteral("T10:00:00")}};
}

// One request of a table of cases.
struct EventsCall {
    const char *what;
    QByteArray method;
    QString query;
    QByteArray prefer;
    QJsonValue body;
};

// The forms a standard client library sends that the app itself does not use, answered as
// PostgREST answers them.
class RestWireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_user = LocalBackend::shared().createUser();
        upsert(m_user, QStringLiteral("events"),
               {event(QStringLiteral("a"), QStringLiteral("first"), QStringLiteral("2025-03-05")),
                event(QStringLiteral("b"), QStringLiteral("second"), QStringLiteral("2025-03-06")),
                event(QStringLiteral("c"), QStringLiteral("third"), QStringLiteral("2025-03-07"))});
    }

    [[nodiscard]] HttpReply events(const QByteArray &method, const QString &query,
                                   const QList<std::pair<QByteArray, QByteArray>> &headers = {},
                                   const QJsonValue &body = QJsonValue::Undefined) const
    {
        HttpCall call = LocalBackend::shared().call(method, QStringLiteral("/rest/v1/events?") + query,
                                                    m_user.accessToken, jsonText(body));
        call.headers.append(headers);
        return sendAndWait(call);
    }

    [[nodiscard]] HttpReply send(const EventsCall &call, QList<std::pair<QByteArray, QByteArray>> headers = {}) const
    {
        if (!call.prefer.isEmpty()) {
            headers.append({"Prefer", call.prefer});
        }
        return events(call.method, call.query, headers, call.body);
    }

    [[nodiscard]] QStringList stored() const
    {
        return columnValues(storedRows(QStringLiteral("events?select=id&order=id&user_id=eq.") + m_user.id));
    }

    BackendUser m_user;
};

TEST_F(RestWireTest, AnswersOneObjectWhenAskedForOne)
{
    const HttpReply one = events("GET", QStringLiteral("select=id,title&id=eq.b"), {{"Accept", kObjectType}});
    ASSERT_EQ(one.status, 200) << one.body.toStdString();
    EXPECT_TRUE(one.header("content-type").startsWith(kObjectType));
    EXPECT_EQ(one.json(), QJsonValue(QJsonObject{{QStringLiteral("id"), QStringLiteral("b")},
                                                 {QStringLiteral("title"), QStringLiteral("second")}}));

    const struct {
        EventsCall call;
        qint64 rows;
    } refused[] = {
        {{"a read of no row", "GET", QStringLiteral("id=eq.none"), {}, {}}, 0},
        {{"a read of three rows", "GET", QStringLiteral("select=id"), {}, {}}, 3},
        {{"a change of two rows", "PATCH", QStringLiteral("id=in.(a,b)"), "return=representation",
          QJsonObject{{QStringLiteral("title"), QStringLiteral("changed")}}},
         2},
        {{"a change without its rows", "PATCH", QStringLiteral("id=in.(a,b)"), "return=minimal",
          QJsonObject{{QStringLiteral("title"), QStringLiteral("changed")}}},
         2},
        {{"an insert of two rows",
          "POST",
          {},
          "return=representation",
          QJsonArray{event(QStringLiteral("d"), QStringLiteral("fourth"), QStringLiteral("2025-03-08")),
                     event(QStringLiteral("e"), QStringLiteral("fifth"), QStringLiteral("2025-03-09"))}},
         2},
        {{"a delete of no row", "DELETE", QStringLiteral("id=eq.none"), {}, {}}, 0},
    };
    for (const auto &entry : refused) {
        const HttpReply reply = send(entry.call, {{"Accept", kObjectType}});
        const char *what = entry.call.what;
        EXPECT_EQ(reply.status, 406) << what << ": " << reply.body.toStdString();
        EXPECT_EQ(reply.json(),
                  QJsonValue(QJsonObject{
                      {QStringLiteral("code"), QStringLiteral("PGRST116")},
                      {QStringLiteral("message"), QStringLiteral("Cannot coerce the result to a single JSON object")},
                      {QStringLiteral("details"), QStringLiteral("The result contains %1 rows").arg(entry.rows)},
                      {QStringLiteral("hint"), QJsonValue::Null}}))
            << what;
    }
    // A refused write changes nothing.
    EXPECT_EQ(stored(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(
        storedRows(QStringLiteral("events?select=title&id=eq.a&user_id=eq.") + m_user.id)[0][QStringLiteral("title")],
        QStringLiteral("first"));

    const HttpReply changed =
        events("PATCH", QStringLiteral("id=eq.a"), {{"Accept", kObjectType}, {"Prefer", "return=representation"}},
               QJsonObject{{QStringLiteral("title"), QStringLiteral("renamed")}});
    ASSERT_EQ(changed.status, 200) << changed.body.toStdString();
    EXPECT_EQ(changed.json()[QStringLiteral("title")], QStringLiteral("renamed"));

    const HttpReply csv = events("GET", QStringLiteral("select=id"), {{"Accept", "text/csv"}});
    EXPECT_EQ(csv.status, 406);
    EXPECT_EQ(csv.json()[QStringLiteral("code")], QStringLiteral("PGRST107"));
}

TEST_F(RestWireTest, InsertsTheNamedColumnsOfRowsWithDifferentKeys)
{
    QJsonObject withTheme = event(QStringLiteral("d"), QStringLiteral("fourth"), QStringLiteral("2025-03-08"));
    withTheme.insert(QStringLiteral("theme_id"), QStringLiteral("theme-daily"));
    const QJsonArray rows{withTheme, event(QStringLiteral("e"), QStringLiteral("fifth"), QStringLiteral("2025-03-09"))};
    const QString columns = QStringLiteral("columns=%22id%22,%22title%22,%22start_at%22,%22end_at%22,%22theme_id%22");
    const HttpReply inserted = events("POST", columns, {{"Prefer", "return=representation"}}, rows);
    ASSERT_EQ(inserted.status, 201) << inserted.body.toStdString();
    EXPECT_EQ(columnValues(inserted.json()), QStringList({QStringLiteral("d"), QStringLiteral("e")}));
    EXPECT_EQ(inserted.json()[0][QStringLiteral("theme_id")], QStringLiteral("theme-daily"));
    EXPECT_TRUE(inserted.json()[1][QStringLiteral("theme_id")].isNull());

    // An upsert changes the named columns only, whatever else the rows carry.
    ASSERT_EQ(
        events("PATCH", QStringLiteral("id=eq.a"), {}, QJsonObject{{QStringLiteral("memo"), QStringLiteral("kept")}})
            .status,
        204);
    QJsonObject renamed = event(QStringLiteral("a"), QStringLiteral("renamed"), QStringLiteral("2025-03-05"));
    renamed.insert(QStringLiteral("memo"), QStringLiteral("overwritten"));
    const HttpReply merged =
        events("POST", QStringLiteral("columns=id,title,start_at,end_at&on_conflict=user_id,id"),
               {{"Prefer", "resolution=merge-duplicates,return=representation"}}, QJsonArray{renamed});
    ASSERT_EQ(merged.status, 201) << merged.body.toStdString();
    EXPECT_EQ(merged.json()[0][QStringLiteral("title")], QStringLiteral("renamed"));
    EXPECT_EQ(merged.json()[0][QStringLiteral("memo")], QStringLiteral("kept"));

    const HttpReply unknown = events("POST", QStringLiteral("columns=id,colour"), {}, rows);
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.json()[QStringLiteral("code")], QStringLiteral("PGRST204"));
    const HttpReply defaults = events("POST", columns, {{"Prefer", "missing=default"}}, rows);
    EXPECT_EQ(defaults.status, 400);
    EXPECT_EQ(defaults.json()[QStringLiteral("code")], QStringLiteral("PGRST127"));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                     QStringLiteral("e")}));
}

TEST_F(RestWireTest, CountsTheMatchingRowsWhenAsked)
{
    const QByteArray counted = "count=exact";
    const HttpReply past = events("GET", QStringLiteral("offset=5"), {{"Prefer", counted}});
    EXPECT_EQ(past.json()[QStringLiteral("code")], QStringLiteral("PGRST103"));
    EXPECT_EQ(past.json()[QStringLiteral("details")],
              QStringLiteral("An offset of 5 was requested, but there are only 3 rows."));
    const QJsonObject memo{{QStringLiteral("memo"), QStringLiteral("m")}};
    const struct {
        EventsCall call;
        int status;
        QByteArray range;
    } cases[] = {
        {{"a whole read", "GET", QStringLiteral("select=id"), counted, {}}, 200, "0-2/3"},
        {{"a read of part", "GET", QStringLiteral("select=id&order=id&limit=2"), counted, {}}, 206, "0-1/3"},
        {{"a read from an offset", "GET", QStringLiteral("select=id&order=id&offset=1"), counted, {}}, 206, "1-2/3"},
        {{"a read of nothing", "GET", QStringLiteral("id=eq.none"), counted, {}}, 200, "*/0"},
        {{"a read past the end", "GET", QStringLiteral("offset=5"), counted, {}}, 416, "*/3"},
        {{"a read not counted", "GET", QStringLiteral("select=id&limit=2"), {}, {}}, 200, "0-1/*"},
        {{"the head of a read", "HEAD", QStringLiteral("select=id"), counted, {}}, 200, "0-2/3"},
        {{"a change", "PATCH", QStringLiteral("id=in.(a,b)"), counted, memo}, 204, "0-1/2"},
        {{"a change not counted", "PATCH", QStringLiteral("id=eq.a"), {}, memo}, 204, "0-0/*"},
        {{"an insert",
          "POST",
          {},
          counted,
          QJsonArray{event(QStringLiteral("d"), QStringLiteral("fourth"), QStringLiteral("2025-03-08"))}},
         201,
         "*/1"},
        {{"a delete", "DELETE", QStringLiteral("id=in.(c,d)"), counted, {}}, 204, "*/2"},
        {{"a delete not counted", "DELETE", QStringLiteral("id=eq.none"), {}, {}}, 204, "*/*"},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = send(entry.call);
        EXPECT_EQ(reply.status, entry.status) << entry.call.what << ": " << reply.body.toStdString();
        EXPECT_EQ(reply.header("content-range"), entry.range) << entry.call.what;
    }
}

TEST_F(RestWireTest, HeadAnswersTheHeadersOfAReadWithoutItsRows)
{
    const HttpReply read = events("GET", QStringLiteral("select=id"));
    const HttpReply head = events("HEAD", QStringLiteral("select=id"));
    ASSERT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
    EXPECT_EQ(head.header("content-range"), read.header("content-range"));
    EXPECT_EQ(head.header("content-type"), read.header("content-type"));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
} // namespace velto::test
