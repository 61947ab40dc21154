/*
 * Sends single HTTP requests to the gateway's events table and compares status, headers and JSON
 * with the answers PostgREST gives. SetUp() gives each test a new user with the rows a, b and c,
 * and the counts and ranges expected below rest on those three. Requests run as that user through
 * events(), or through send() when they come from a table of cases. Where the effect of a write
 * matters, stored() or storedRows() reads the table back apart from the reply under test.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// Asks for a bare object in place of an array. The reply's content type is compared by prefix, so
// a parameter such as a charset may follow it.
const QByteArray kObjectType = "application/vnd.pgrst.object+json";

// Builds a one-hour event: the day 2025-03-05 runs from 2025-03-05T09:00:00 to
// 2025-03-05T10:00:00. The object carries no user_id.
QJsonObject event(const QString &id, const QString &title, const QString &day)
{
    return QJsonObject{
        {u"id"_s, id}, {u"title"_s, title}, {u"start_at"_s, day + u"T09:00:00"_s}, {u"end_at"_s, day + u"T10:00:00"_s}};
}

// One request of a table of cases.
struct EventsCall {
    const char *what;
    QByteArray method;
    QString query;
    // Empty means that send() adds no Prefer header at all.
    QByteArray prefer;
    // An entry written as {} holds JSON null here, whereas events() defaults to Undefined; both go
    // through jsonText().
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
        upsert(m_user, u"events"_s,
               {event(u"a"_s, u"first"_s, u"2025-03-05"_s), event(u"b"_s, u"second"_s, u"2025-03-06"_s),
                event(u"c"_s, u"third"_s, u"2025-03-07"_s)});
    }

    // The query goes behind the question mark as it stands, so callers write escapes such as %22
    // themselves.
    [[nodiscard]] HttpReply events(const QByteArray &method, const QString &query,
                                   const QList<std::pair<QByteArray, QByteArray>> &headers = {},
                                   const QJsonValue &body = QJsonValue::Undefined) const
    {
        HttpCall call =
            LocalBackend::shared().call(method, u"/rest/v1/events?"_s + query, m_user.accessToken, jsonText(body));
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

    // The ids of this user's events in a fixed order. The backend is shared by the tests, so the
    // user_id filter keeps the rows of other users out of the comparison.
    [[nodiscard]] QStringList stored() const
    {
        return columnValues(storedRows(u"events?select=id&order=id&user_id=eq."_s + m_user.id));
    }

    BackendUser m_user;
};

TEST_F(RestWireTest, AnswersOneObjectWhenAskedForOne)
{
    const HttpReply one = events("GET", u"select=id,title&id=eq.b"_s, {{"Accept", kObjectType}});
    ASSERT_EQ(one.status, 200) << one.body.toStdString();
    EXPECT_TRUE(one.header("content-type").startsWith(kObjectType));
    EXPECT_EQ(one.json(), QJsonValue(QJsonObject{{u"id"_s, u"b"_s}, {u"title"_s, u"second"_s}}));

    // Each request touches a number of rows other than one, which cannot be given as a single
    // object. For writes the number is that of the rows they would have changed, even when the
    // caller prefers no rows back.
    const struct {
        EventsCall call;
        // Goes into the details text: the filter id=in.(a,b) matches two rows, so the reply says
        // "The result contains 2 rows".
        qint64 rows;
    } refused[] = {
        {{"a read of no row", "GET", u"id=eq.none"_s, {}, {}}, 0},
        {{"a read of three rows", "GET", u"select=id"_s, {}, {}}, 3},
        {{"a change of two rows", "PATCH", u"id=in.(a,b)"_s, "return=representation",
          QJsonObject{{u"title"_s, u"changed"_s}}},
         2},
        {{"a change without its rows", "PATCH", u"id=in.(a,b)"_s, "return=minimal",
          QJsonObject{{u"title"_s, u"changed"_s}}},
         2},
        {{"an insert of two rows",
          "POST",
          {},
          "return=representation",
          QJsonArray{event(u"d"_s, u"fourth"_s, u"2025-03-08"_s), event(u"e"_s, u"fifth"_s, u"2025-03-09"_s)}},
         2},
        {{"a delete of no row", "DELETE", u"id=eq.none"_s, {}, {}}, 0},
    };
    for (const auto &entry : refused) {
        const HttpReply reply = send(entry.call, {{"Accept", kObjectType}});
        const char *what = entry.call.what;
        EXPECT_EQ(reply.status, 406) << what << ": " << reply.body.toStdString();
        // The whole object is compared, so the hint has to be there as null and an extra field
        // would fail the test.
        EXPECT_EQ(reply.json(),
                  QJsonValue(QJsonObject{{u"code"_s, u"PGRST116"_s},
                                         {u"message"_s, u"Cannot coerce the result to a single JSON object"_s},
                                         {u"details"_s, u"The result contains %1 rows"_s.arg(entry.rows)},
                                         {u"hint"_s, QJsonValue::Null}}))
            << what;
    }
    // A refused write changes nothing.
    EXPECT_EQ(stored(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
    // The list of ids cannot show a changed title, so the refused PATCH requests need this check
    // of their own.
    EXPECT_EQ(storedRows(u"events?select=title&id=eq.a&user_id=eq."_s + m_user.id)[0][u"title"_s], u"first"_s);

    // The same kind of change goes through once its filter matches exactly one row, and the reply
    // is the object itself, not an array holding it.
    const HttpReply changed =
        events("PATCH", u"id=eq.a"_s, {{"Accept", kObjectType}, {"Prefer", "return=representation"}},
               QJsonObject{{u"title"_s, u"renamed"_s}});
    ASSERT_EQ(changed.status, 200) << changed.body.toStdString();
    EXPECT_EQ(changed.json()[u"title"_s], u"renamed"_s);

    // A media type that is not offered is also a 406, but its code tells it apart from a wrong
    // number of rows.
    const HttpReply csv = events("GET", u"select=id"_s, {{"Accept", "text/csv"}});
    EXPECT_EQ(csv.status, 406);
    EXPECT_EQ(csv.json()[u"code"_s], u"PGRST107"_s);
}

TEST_F(RestWireTest, InsertsTheNamedColumnsOfRowsWithDifferentKeys)
{
    // Only the first row has a theme_id, so the rows differ in their keys and the columns
    // parameter has to say what is inserted.
    QJsonObject withTheme = event(u"d"_s, u"fourth"_s, u"2025-03-08"_s);
    withTheme.insert(u"theme_id"_s, u"theme-daily"_s);
    const QJsonArray rows{withTheme, event(u"e"_s, u"fifth"_s, u"2025-03-09"_s)};
    // The names are quoted, with %22 standing for the double quote.
    const QString columns = u"columns=%22id%22,%22title%22,%22start_at%22,%22end_at%22,%22theme_id%22"_s;
    const HttpReply inserted = events("POST", columns, {{"Prefer", "return=representation"}}, rows);
    ASSERT_EQ(inserted.status, 201) << inserted.body.toStdString();
    EXPECT_EQ(columnValues(inserted.json()), QStringList({u"d"_s, u"e"_s}));
    EXPECT_EQ(inserted.json()[0][u"theme_id"_s], u"theme-daily"_s);
    // A key missing from a row becomes null when its column is named. isNull() is false for an
    // absent key, so the reply must carry theme_id for this row too.
    EXPECT_TRUE(inserted.json()[1][u"theme_id"_s].isNull());

    // An upsert changes the named columns only, whatever else the rows carry.
    ASSERT_EQ(events("PATCH", u"id=eq.a"_s, {}, QJsonObject{{u"memo"_s, u"kept"_s}}).status, 204);
    // The row carries a memo that the columns parameter below leaves out, so the value stored by
    // the PATCH has to survive the merge.
    QJsonObject renamed = event(u"a"_s, u"renamed"_s, u"2025-03-05"_s);
    renamed.insert(u"memo"_s, u"overwritten"_s);
    const HttpReply merged =
        events("POST", u"columns=id,title,start_at,end_at&on_conflict=user_id,id"_s,
               {{"Prefer", "resolution=merge-duplicates,return=representation"}}, QJsonArray{renamed});
    // The status is 201 although the row was already there and was merged, not inserted.
    ASSERT_EQ(merged.status, 201) << merged.body.toStdString();
    EXPECT_EQ(merged.json()[0][u"title"_s], u"renamed"_s);
    EXPECT_EQ(merged.json()[0][u"memo"_s], u"kept"_s);

    // A name in the columns parameter that the table does not have is refused, although no row
    // uses it as a key.
    const HttpReply unknown = events("POST", u"columns=id,colour"_s, {}, rows);
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.json()[u"code"_s], u"PGRST204"_s);
    // A preference for column defaults in place of missing keys is answered with an error instead
    // of being ignored.
    const HttpReply defaults = events("POST", columns, {{"Prefer", "missing=default"}}, rows);
    EXPECT_EQ(defaults.status, 400);
    EXPECT_EQ(defaults.json()[u"code"_s], u"PGRST127"_s);
    // Rows d and e come from the first insert; the merge landed on a and added none.
    EXPECT_EQ(stored(), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
}

TEST_F(RestWireTest, CountsTheMatchingRowsWhenAsked)
{
    const QByteArray counted = "count=exact";
    // With three rows an offset of 5 lies past the end, and the error names both numbers. The
    // table below checks the status and range of the same request.
    const HttpReply past = events("GET", u"offset=5"_s, {{"Prefer", counted}});
    EXPECT_EQ(past.json()[u"code"_s], u"PGRST103"_s);
    EXPECT_EQ(past.json()[u"details"_s], u"An offset of 5 was requested, but there are only 3 rows."_s);
    const QJsonObject memo{{u"memo"_s, u"m"_s}};
    // The order matters, as all cases work on the same rows: the insert adds d, and the delete
    // after it counts two rows only because c and d both exist by then.
    const struct {
        EventsCall call;
        int status;
        QByteArray range;
    } cases[] = {
        {{"a whole read", "GET", u"select=id"_s, counted, {}}, 200, "0-2/3"},
        {{"a read of part", "GET", u"select=id&order=id&limit=2"_s, counted, {}}, 206, "0-1/3"},
        {{"a read from an offset", "GET", u"select=id&order=id&offset=1"_s, counted, {}}, 206, "1-2/3"},
        {{"a read of nothing", "GET", u"id=eq.none"_s, counted, {}}, 200, "*/0"},
        {{"a read past the end", "GET", u"offset=5"_s, counted, {}}, 416, "*/3"},
        {{"a read not counted", "GET", u"select=id&limit=2"_s, {}, {}}, 200, "0-1/*"},
        {{"the head of a read", "HEAD", u"select=id"_s, counted, {}}, 200, "0-2/3"},
        {{"a change", "PATCH", u"id=in.(a,b)"_s, counted, memo}, 204, "0-1/2"},
        {{"a change not counted", "PATCH", u"id=eq.a"_s, {}, memo}, 204, "0-0/*"},
        {{"an insert", "POST", {}, counted, QJsonArray{event(u"d"_s, u"fourth"_s, u"2025-03-08"_s)}}, 201, "*/1"},
        {{"a delete", "DELETE", u"id=in.(c,d)"_s, counted, {}}, 204, "*/2"},
        {{"a delete not counted", "DELETE", u"id=eq.none"_s, {}, {}}, 204, "*/*"},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = send(entry.call);
        EXPECT_EQ(reply.status, entry.status) << entry.call.what << ": " << reply.body.toStdString();
        EXPECT_EQ(reply.header("content-range"), entry.range) << entry.call.what;
    }
}

TEST_F(RestWireTest, HeadAnswersTheHeadersOfAReadWithoutItsRows)
{
    const HttpReply read = events("GET", u"select=id"_s);
    const HttpReply head = events("HEAD", u"select=id"_s);
    ASSERT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
    // Compared with a real GET and not with fixed text, so the two methods cannot drift apart.
    EXPECT_EQ(head.header("content-range"), read.header("content-range"));
    EXPECT_EQ(head.header("content-type"), read.header("content-type"));
    EXPECT_EQ(stored(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
}

} // namespace
} // namespace velto::test
