/*
 * Exercises the gateway's REST tables end to end as a signed-in user: reading, filtering,
 * upserting, patching and deleting rows, and filtering inside a JSON column. Most tests start from
 * three events, a, b and c, which SetUp stores for a new user and which differ in the columns the
 * filters ask about. Requests go through events() or request(), and the replies are compared by
 * status, ids or whole JSON. The Prefer header decides whether a write answers with its rows.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

QJsonObject event(const QString &id, const QString &title, const QString &startAt, const QJsonObject &extra = {})
{
    QJsonObject row{{u"id"_s, id}, {u"title"_s, title}, {u"start_at"_s, startAt}, {u"end_at"_s, startAt}};
    // Inserted last, so an extra key replaces a default of the same name. Without extras the event
    // ends at the moment it starts.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        row.insert(it.key(), it.value());
    }
    return row;
}

class RestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_user = LocalBackend::shared().createUser();
        // Rows of one request carry the same keys.
        const auto row = [this](const char *id, const char *title, const char *startAt, const char *visibility,
                                const QJsonValue &startedAt, const QJsonValue &seriesId) {
            return event(QString::fromLatin1(id), QString::fromUtf8(title), QString::fromLatin1(startAt),
                         {{u"user_id"_s, m_user.id},
                          {u"visibility"_s, QString::fromLatin1(visibility)},
                          {u"started_at"_s, startedAt},
                          {u"series_id"_s, seriesId}});
        };
        // Event a has neither a start nor a series, b has been started, and c belongs to series
        // s1. Their dates rise with their ids, so sorting by time and by id gives the same order.
        // The titles hold an ampersand and a plus to test the decoding of queries.
        upsert(m_user, u"events"_s,
               {row("a", "A & B", "2025-03-05T09:00:00", "everyone", QJsonValue::Null, QJsonValue::Null),
                row("b", "1+1", "2025-03-06T09:00:00", "busyOnly", u"2025-03-06T09:00:00"_s, QJsonValue::Null),
                row("c", "plain", "2025-03-07T09:00:00", "busyOnly", QJsonValue::Null, u"s1"_s)});
    }

    // An Undefined body is the default and stands for a request without one, as opposed to a JSON
    // null. The query is appended as it is, so callers encode special characters themselves.
    [[nodiscard]] HttpReply events(const QString &query, const QByteArray &method = "GET",
                                   const QJsonValue &body = QJsonValue::Undefined, const QByteArray &prefer = {}) const
    {
        return request(method, u"/rest/v1/events?"_s + query, m_user.accessToken, body, prefer);
    }

    BackendUser m_user;
};

TEST_F(RestTest, ReadsTheSelectedColumnsInTheAskedOrderUpToTheLimit)
{
    const HttpReply reply = events(u"select=id,start_at&order=start_at.desc&limit=2&user_id=eq."_s + m_user.id);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(columnValues(reply.json()), QStringList({u"c"_s, u"b"_s}));
    // QJsonObject returns its keys sorted, so this compares which columns came back and not the
    // order they were selected in.
    EXPECT_EQ(reply.json()[0].toObject().keys(), QStringList({u"id"_s, u"start_at"_s}));
    EXPECT_EQ(reply.header("content-range"), "0-1/*");
    EXPECT_EQ(columnValues(events(u"select=id&order=start_at.asc&offset=1"_s).json()), QStringList({u"b"_s, u"c"_s}));
}

TEST_F(RestTest, FiltersRowsByEveryOperatorTheAppUses)
{
    // The ampersand must be sent as %26, or it would end the parameter, and the plus as %2B, or it
    // would be read as a space. An id that does not exist, zzz, simply adds no row. Filters joined
    // by an ampersand must all hold: b is the one event that was started and has not ended. SetUp
    // sets no value for done, so is.false matches what the row holds by default.
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {u"id=eq.a"_s, {u"a"_s}},
        {u"id=neq.a"_s, {u"b"_s, u"c"_s}},
        {u"title=eq.A%20%26%20B"_s, {u"a"_s}},
        {u"title=eq.1%2B1"_s, {u"b"_s}},
        {u"start_at=gte.2025-03-06T00:00:00"_s, {u"b"_s, u"c"_s}},
        {u"start_at=lte.2025-03-06T09:00:00"_s, {u"a"_s, u"b"_s}},
        {u"id=in.(a,c,zzz)"_s, {u"a"_s, u"c"_s}},
        {u"started_at=is.null"_s, {u"a"_s, u"c"_s}},
        {u"started_at=not.is.null&ended_at=is.null"_s, {u"b"_s}},
        {u"series_id=eq.s1&visibility=eq.busyOnly"_s, {u"c"_s}},
        {u"done=is.false&id=not.in.(a)"_s, {u"b"_s, u"c"_s}},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = events(u"select=id&order=id.asc&"_s + entry.filter);
        EXPECT_EQ(reply.status, 200) << entry.filter.toStdString() << reply.body.toStdString();
        EXPECT_EQ(columnValues(reply.json()), entry.expected) << entry.filter.toStdString();
    }
}

TEST_F(RestTest, AnswersTimesAsPostgrestDoes)
{
    // One time is sent without a zone and one in UTC with microseconds. The first must come back
    // unchanged; in the second the Z turns into +00:00 and the fraction is kept.
    upsert(m_user, u"day_photos"_s,
           {QJsonObject{{u"id"_s, u"p"_s},
                        {u"user_id"_s, m_user.id},
                        {u"day"_s, u"2025-03-05"_s},
                        {u"file_name"_s, u"p.jpg"_s},
                        {u"taken_at"_s, u"2025-03-05T09:07:03"_s},
                        {u"created_at"_s, u"2025-03-05T00:00:00.123456Z"_s}}});
    const QJsonObject photo =
        request("GET", u"/rest/v1/day_photos?select=day,taken_at,created_at"_s, m_user.accessToken)
            .json()[0]
            .toObject();
    EXPECT_EQ(photo[u"day"_s], u"2025-03-05"_s);
    EXPECT_EQ(photo[u"taken_at"_s], u"2025-03-05T09:07:03"_s);
    EXPECT_EQ(photo[u"created_at"_s], u"2025-03-05T00:00:00.123456+00:00"_s);
}

TEST_F(RestTest, UpsertMergesTheSentColumnsIntoTheRowWithTheSameKey)
{
    // Stores a memo that the upsert below does not mention. If the upsert replaced the row instead
    // of merging into it, the memo would be lost.
    ASSERT_EQ(events(u"id=eq.a"_s, "PATCH", QJsonObject{{u"memo"_s, u"keep"_s}}).status, 204);
    const HttpReply merged =
        request("POST", u"/rest/v1/events?select=id,title,memo"_s, m_user.accessToken,
                QJsonArray{event(u"a"_s, u"new title"_s, u"2025-03-05T09:00:00"_s, {{u"user_id"_s, m_user.id}})},
                "resolution=merge-duplicates,return=representation");
    ASSERT_EQ(merged.status, 201);
    EXPECT_EQ(
        merged.json(),
        QJsonValue(QJsonArray{QJsonObject{{u"id"_s, u"a"_s}, {u"title"_s, u"new title"_s}, {u"memo"_s, u"keep"_s}}}));

    const HttpReply ignored =
        request("POST", u"/rest/v1/events"_s, m_user.accessToken,
                event(u"a"_s, u"ignored"_s, u"2025-03-05T09:00:00"_s, {{u"user_id"_s, m_user.id}}),
                "resolution=ignore-duplicates");
    // Still 201 although no row was written, and the body is empty because no representation was
    // asked for. The title read next shows that the existing row was left alone.
    EXPECT_EQ(ignored.status, 201);
    EXPECT_TRUE(ignored.body.isEmpty());
    EXPECT_EQ(events(u"select=title&id=eq.a"_s).json()[0][u"title"_s], u"new title"_s);
}

TEST_F(RestTest, APlainInsertOfAnExistingKeyIsAConflict)
{
    const HttpReply reply =
        events({}, "POST", event(u"a"_s, u"again"_s, u"2025-03-05T09:00:00"_s, {{u"user_id"_s, m_user.id}}));
    EXPECT_EQ(reply.status, 409);
    // 23505 is PostgreSQL's code for a unique violation.
    EXPECT_EQ(reply.json()[u"code"_s], u"23505"_s);
    // Tests for the key and not its value, so details and hint may be null but must be present.
    EXPECT_TRUE(reply.json().toObject().contains(u"details"_s));
    EXPECT_TRUE(reply.json().toObject().contains(u"hint"_s));
}

TEST_F(RestTest, PatchAndDeleteTouchOnlyTheFilteredRows)
{
    // The patch fills ended_at, so afterwards the row no longer matches the filter that found it.
    // It must be returned all the same, with the new value and cut down to the selected columns.
    const HttpReply patched = events(u"id=eq.b&started_at=not.is.null&ended_at=is.null&select=id,ended_at"_s, "PATCH",
                                     QJsonObject{{u"ended_at"_s, u"2025-03-06T10:00:00"_s}}, "return=representation");
    ASSERT_EQ(patched.status, 200);
    EXPECT_EQ(patched.json(),
              QJsonValue(QJsonArray{QJsonObject{{u"id"_s, u"b"_s}, {u"ended_at"_s, u"2025-03-06T10:00:00"_s}}}));
    // Events a and c still have no end, which shows that the patch reached b alone.
    EXPECT_EQ(columnValues(events(u"select=id&ended_at=not.is.null"_s).json()), QStringList({u"b"_s}));

    // With the representation asked for, a delete answers 200 and the deleted rows; the plain
    // delete of a below answers 204 without them.
    const HttpReply deleted = events(u"series_id=eq.s1"_s, "DELETE", QJsonValue::Undefined, "return=representation");
    ASSERT_EQ(deleted.status, 200);
    EXPECT_EQ(columnValues(deleted.json()), QStringList({u"c"_s}));
    EXPECT_EQ(events(u"id=eq.a"_s, "DELETE").status, 204);
    EXPECT_EQ(columnValues(events(u"select=id"_s).json()), QStringList({u"b"_s}));
}

TEST_F(RestTest, FiltersInsideJsonColumns)
{
    const BackendUser friendOne = LocalBackend::shared().createUser();
    const BackendUser friendTwo = LocalBackend::shared().createUser();
    befriend(m_user, friendOne);
    befriend(m_user, friendTwo);
    // The function returns a single value, so the reply is a bare JSON string and not an object or
    // array. It serves as the conversation id from here on.
    const QJsonValue room =
        rpc(m_user, u"create_group"_s,
            {{u"p_title"_s, QJsonValue::Null}, {u"p_members"_s, QJsonArray{friendOne.id, friendTwo.id}}})
            .json();
    ASSERT_TRUE(room.isString());
    // One plan lies before the cutoff of 2025-03-05 used below and one after it, so the filter has
    // something to drop.
    for (const QString &day : {u"2025-03-01"_s, u"2025-03-09"_s}) {
        const QJsonObject plan{
            {u"title"_s, u"plan"_s}, {u"start"_s, day + u"T09:00:00"_s}, {u"end"_s, day + u"T10:00:00"_s}};
        ASSERT_EQ(rpc(m_user, u"send_plan"_s, {{u"p_conv"_s, room}, {u"p_payload"_s, plan}}).status, 204);
    }
    // The encoded %3E%3E is >>, so the filter compares the payload's start as text. That works
    // because the times share one ISO format, in which text order is time order. The read is made
    // as a member of the group who did not send the plans.
    const HttpReply upcoming =
        request("GET",
                u"/rest/v1/messages?select=id,conversation_id,sender_id,payload&kind=eq.plan&deleted_at=is.null"
                u"&payload-%3E%3Estart=gte.2025-03-05T00:00:00"_s,
                friendOne.accessToken);
    ASSERT_EQ(upcoming.status, 200);
    ASSERT_EQ(upcoming.json().toArray().size(), 1);
    EXPECT_EQ(upcoming.json()[0][u"payload"_s][u"start"_s], u"2025-03-09T09:00:00"_s);
    // The plan was sent without an accepted key, so the empty list was added on the server's side.
    EXPECT_EQ(upcoming.json()[0][u"payload"_s][u"accepted"_s], QJsonValue(QJsonArray{}));
}

} // namespace
} // namespace velto::test
