#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

QJsonObject event(const QString &id, const QString &title, const QString &startAt, const QJsonObject &extra = {})
{
    QJsonObject row{{QStringLiteral("id"), id},
                    {QStringLiteral("title"), title},
                    {QStringLiteral("start_at"), startAt},
                    {QStringLiteral("end_at"), startAt}};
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
                         {{QStringLiteral("user_id"), m_user.id},
                          {QStringLiteral("visibility"), QString::fromLatin1(visibility)},
                          {QStringLiteral("started_at"), startedAt},
                          {QStringLiteral("series_id"), seriesId}});
        };
        upsert(m_user, QStringLiteral("events"),
               {row("a", "A & B", "2025-03-05T09:00:00", "everyone", QJsonValue::Null, QJsonValue::Null),
                row("b", "1+1", "2025-03-06T09:00:00", "busyOnly", QStringLiteral("2025-03-06T09:00:00"),
                    QJsonValue::Null),
                row("c", "plain", "2025-03-07T09:00:00", "busyOnly", QJsonValue::Null, QStringLiteral("s1"))});
    }

    [[nodiscard]] HttpReply events(const QString &query, const QByteArray &method = "GET",
                                   const QJsonValue &body = QJsonValue::Undefined, const QByteArray &prefer = {}) const
    {
        return request(method, QStringLiteral("/rest/v1/events?") + query, m_user.accessToken, body, prefer);
    }

    BackendUser m_user;
};

TEST_F(RestTest, ReadsTheSelectedColumnsInTheAskedOrderUpToTheLimit)
{
    const HttpReply reply =
        events(QStringLiteral("select=id,start_at&order=start_at.desc&limit=2&user_id=eq.") + m_user.id);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(columnValues(reply.json()), QStringList({QStringLiteral("c"), QStringLiteral("b")}));
    EXPECT_EQ(reply.json()[0].toObject().keys(), QStringList({QStringLiteral("id"), QStringLiteral("start_at")}));
    EXPECT_EQ(reply.header("content-range"), "0-1/*");
    EXPECT_EQ(columnValues(events(QStringLiteral("select=id&order=start_at.asc&offset=1")).json()),
              QStringList({QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(RestTest, FiltersRowsByEveryOperatorTheAppUses)
{
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("id=eq.a"), {QStringLiteral("a")}},
        {QStringLiteral("id=neq.a"), {QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("title=eq.A%20%26%20B"), {QStringLiteral("a")}},
        {QStringLiteral("title=eq.1%2B1"), {QStringLiteral("b")}},
        {QStringLiteral("start_at=gte.2025-03-06T00:00:00"), {QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("start_at=lte.2025-03-06T09:00:00"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("id=in.(a,c,zzz)"), {QStringLiteral("a"), QStringLiteral("c")}},
        {QStringLiteral("started_at=is.null"), {QStringLiteral("a"), QStringLiteral("c")}},
        {QStringLiteral("started_at=not.is.null&ended_at=is.null"), {QStringLiteral("b")}},
        {QStringLiteral("series_id=eq.s1&visibility=eq.busyOnly"), {QStringLiteral("c")}},
        {QStringLiteral("done=is.false&id=not.in.(a)"), {QStringLiteral("b"), QStringLiteral("c")}},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = events(QStringLiteral("select=id&order=id.asc&") + entry.filter);
        EXPECT_EQ(reply.status, 200) << entry.filter.toStdString() << reply.body.toStdString();
        EXPECT_EQ(columnValues(reply.json()), entry.expected) << entry.filter.toStdString();
    }
}

TEST_F(RestTest, AnswersTimesAsPostgrestDoes)
{
    upsert(m_user, QStringLiteral("day_photos"),
           {QJsonObject{{QStringLiteral("id"), QStringLiteral("p")},
                        {QStringLiteral("user_id"), m_user.id},
                        {QStringLiteral("day"), QStringLiteral("2025-03-05")},
                        {QStringLiteral("file_name"), QStringLiteral("p.jpg")},
                        {QStringLiteral("taken_at"), QStringLiteral("2025-03-05T09:07:03")},
                        {QStringLiteral("created_at"), QStringLiteral("2025-03-05T00:00:00.123456Z")}}});
    const QJsonObject photo =
        request("GET", QStringLiteral("/rest/v1/day_photos?select=day,taken_at,created_at"), m_user.accessToken)
            .json()[0]
            .toObject();
    EXPECT_EQ(photo[QStringLiteral("day")], QStringLiteral("2025-03-05"));
    EXPECT_EQ(photo[QStringLiteral("taken_at")], QStringLiteral("2025-03-05T09:07:03"));
    EXPECT_EQ(photo[QStringLiteral("created_at")], QStringLiteral("2025-03-05T00:00:00.123456+00:00"));
}

TEST_F(RestTest, UpsertMergesTheSentColumnsIntoTheRowWithTheSameKey)
{
    ASSERT_EQ(events(QStringLiteral("id=eq.a"), "PATCH", QJsonObject{{QStringLiteral("memo"), QStringLiteral("keep")}})
                  .status,
              204);
    const HttpReply merged =
        request("POST", QStringLiteral("/rest/v1/events?select=id,title,memo"), m_user.accessToken,
                QJsonArray{event(QStringLiteral("a"), QStringLiteral("new title"),
                                 QStringLiteral("2025-03-05T09:00:00"), {{QStringLiteral("user_id"), m_user.id}})},
                "resolution=merge-duplicates,return=representation");
    ASSERT_EQ(merged.status, 201);
    EXPECT_EQ(merged.json(), QJsonValue(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("a")},
                                                               {QStringLiteral("title"), QStringLiteral("new title")},
                                                               {QStringLiteral("memo"), QStringLiteral("keep")}}}));

    const HttpReply ignored =
        request("POST", QStringLiteral("/rest/v1/events"), m_user.accessToken,
                event(QStringLiteral("a"), QStringLiteral("ignored"), QStringLiteral("2025-03-05T09:00:00"),
                      {{QStringLiteral("user_id"), m_user.id}}),
                "resolution=ignore-duplicates");
    EXPECT_EQ(ignored.status, 201);
    EXPECT_TRUE(ignored.body.isEmpty());
    EXPECT_EQ(events(QStringLiteral("select=title&id=eq.a")).json()[0][QStringLiteral("title")],
              QStringLiteral("new title"));
}

TEST_F(RestTest, APlainInsertOfAnExistingKeyIsAConflict)
{
    const HttpReply reply =
        events({}, "POST",
               event(QStringLiteral("a"), QStringLiteral("again"), QStringLiteral("2025-03-05T09:00:00"),
                     {{QStringLiteral("user_id"), m_user.id}}));
    EXPECT_EQ(reply.status, 409);
    EXPECT_EQ(reply.json()[QStringLiteral("code")], QStringLiteral("23505"));
    EXPECT_TRUE(reply.json().toObject().contains(QStringLiteral("details")));
    EXPECT_TRUE(reply.json().toObject().contains(QStringLiteral("hint")));
}

TEST_F(RestTest, PatchAndDeleteTouchOnlyTheFilteredRows)
{
    const HttpReply patched = events(
        QStringLiteral("id=eq.b&started_at=not.is.null&ended_at=is.null&select=id,ended_at"), "PATCH",
        QJsonObject{{QStringLiteral("ended_at"), QStringLiteral("2025-03-06T10:00:00")}}, "return=representation");
    ASSERT_EQ(patched.status, 200);
    EXPECT_EQ(patched.json(),
              QJsonValue(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("b")},
                                                {QStringLiteral("ended_at"), QStringLiteral("2025-03-06T10:00:00")}}}));
    EXPECT_EQ(columnValues(events(QStringLiteral("select=id&ended_at=not.is.null")).json()),
              QStringList({QStringLiteral("b")}));

    const HttpReply deleted =
        events(QStringLiteral("series_id=eq.s1"), "DELETE", QJsonValue::Undefined, "return=representation");
    ASSERT_EQ(deleted.status, 200);
    EXPECT_EQ(columnValues(deleted.json()), QStringList({QStringLiteral("c")}));
    EXPECT_EQ(events(QStringLiteral("id=eq.a"), "DELETE").status, 204);
    EXPECT_EQ(columnValues(events(QStringLiteral("select=id")).json()), QStringList({QStringLiteral("b")}));
}

TEST_F(RestTest, FiltersInsideJsonColumns)
{
    const BackendUser friendOne = LocalBackend::shared().createUser();
    const BackendUser friendTwo = LocalBackend::shared().createUser();
    befriend(m_user, friendOne);
    befriend(m_user, friendTwo);
    const QJsonValue room = rpc(m_user, QStringLiteral("create_group"),
                                {{QStringLiteral("p_title"), QJsonValue::Null},
                                 {QStringLiteral("p_members"), QJsonArray{friendOne.id, friendTwo.id}}})
                                .json();
    ASSERT_TRUE(room.isString());
    for (const QString &start : {QStringLiteral("2025-03-01T09:00:00"), QStringLiteral("2025-03-09T09:00:00")}) {
        ASSERT_EQ(rpc(m_user, QStringLiteral("send_plan"),
                      {{QStringLiteral("p_conv"), room},
                       {QStringLiteral("p_payload"), QJsonObject{{QStringLiteral("title"), QStringLiteral("plan")},
                                                                 {QStringLiteral("start"), start},
                                                                 {QStringLiteral("end"), start}}}})
                      .status,
                  204);
    }
    const HttpReply upcoming = request(
        "GET",
        QStringLiteral("/rest/v1/messages?select=id,conversation_id,sender_id,payload&kind=eq.plan&deleted_at=is.null"
                       "&payload-%3E%3Estart=gte.2025-03-05T00:00:00"),
        friendOne.accessToken);
    ASSERT_EQ(upcoming.status, 200);
    ASSERT_EQ(upcoming.json().toArray().size(), 1);
    EXPECT_EQ(upcoming.json()[0][QStringLiteral("payload")][QStringLiteral("start")],
              QStringLiteral("2025-03-09T09:00:00"));
    EXPECT_EQ(upcoming.json()[0][QStringLiteral("payload")][QStringLiteral("accepted")], QJsonValue(QJsonArray{}));
}

} // namespace
} // namespace velto::test
