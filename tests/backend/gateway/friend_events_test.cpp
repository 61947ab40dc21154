#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

QJsonObject event(const char *id, const char *visibility, const char *day)
{
    return {{QStringLiteral("id"), QString::fromLatin1(id)},
            {QStringLiteral("title"), QStringLiteral("title of ") + QString::fromLatin1(id)},
            {QStringLiteral("memo"), QStringLiteral("memo of ") + QString::fromLatin1(id)},
            {QStringLiteral("visibility"), QString::fromLatin1(visibility)},
            {QStringLiteral("start_at"), QString::fromLatin1(day) + QStringLiteral("T09:00:00")},
            {QStringLiteral("end_at"), QString::fromLatin1(day) + QStringLiteral("T10:00:00")}};
}

QJsonObject range(const BackendUser &friendUser, const char *from, const char *to)
{
    return {{QStringLiteral("p_friend"), friendUser.id},
            {QStringLiteral("p_from"), QString::fromLatin1(from)},
            {QStringLiteral("p_to"), QString::fromLatin1(to)}};
}

class FriendEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_owner = LocalBackend::shared().createUser();
        m_friend = LocalBackend::shared().createUser();
        befriend(m_friend, m_owner);
        QJsonArray rows;
        for (QJsonObject row : {event("open", "everyone", "2025-03-05"), event("busy", "busyOnly", "2025-03-06"),
                                event("secret", "private", "2025-03-05"), event("later", "everyone", "2025-04-20")}) {
            row.insert(QStringLiteral("user_id"), m_owner.id);
            rows.append(row);
        }
        upsert(m_owner, QStringLiteral("events"), rows);
    }

    BackendUser m_owner;
    BackendUser m_friend;
};

TEST_F(FriendEventsTest, AFriendReadsTheSharedEntriesOfTheDays)
{
    const HttpReply reply = rpc(m_friend, QStringLiteral("friend_events"), range(m_owner, "2025-03-01", "2025-03-31"));
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    const QJsonArray rows = reply.json().toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][QStringLiteral("event_id")], QStringLiteral("open"));
    EXPECT_EQ(rows[0][QStringLiteral("title")], QStringLiteral("title of open"));
    EXPECT_EQ(rows[0][QStringLiteral("start_at")], QStringLiteral("2025-03-05T09:00:00"));
    EXPECT_EQ(rows[0][QStringLiteral("busy_only")], false);
    EXPECT_EQ(rows[1][QStringLiteral("event_id")], QStringLiteral("busy"));
    EXPECT_EQ(rows[1][QStringLiteral("title")], QJsonValue::Null);
    EXPECT_EQ(rows[1][QStringLiteral("memo")], QJsonValue::Null);
    EXPECT_EQ(rows[1][QStringLiteral("busy_only")], true);
    EXPECT_EQ(rows[1][QStringLiteral("end_at")], QStringLiteral("2025-03-06T10:00:00"));
}

TEST_F(FriendEventsTest, OthersAndBadRangesAreRefusedWithTheProceduresMessage)
{
    const BackendUser stranger = LocalBackend::shared().createUser();
    const struct {
        const char *what;
        const BackendUser *caller;
        QJsonObject arguments;
        int status;
        const char *code;
        const char *message;
    } cases[] = {
        {"not a friend", &stranger, range(m_owner, "2025-03-01", "2025-03-31"), 400, "P0001", "not friends"},
        {"the range backwards", &m_friend, range(m_owner, "2025-03-31", "2025-03-01"), 400, "P0001",
         "invalid day range"},
        {"no such date", &m_friend, range(m_owner, "2025-02-30", "2025-03-31"), 400, "22008", "out of range"},
        {"not an id",
         &m_friend,
         {{QStringLiteral("p_friend"), 7},
          {QStringLiteral("p_from"), QStringLiteral("2025-03-01")},
          {QStringLiteral("p_to"), QStringLiteral("2025-03-31")}},
         400,
         "22P02",
         "uuid"},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = rpc(*entry.caller, QStringLiteral("friend_events"), entry.arguments);
        EXPECT_EQ(reply.status, entry.status) << entry.what;
        EXPECT_EQ(reply.json()[QStringLiteral("code")], QString::fromLatin1(entry.code)) << entry.what;
        EXPECT_TRUE(reply.json()[QStringLiteral("message")].toString().contains(QString::fromLatin1(entry.message)))
            << entry.what << ": " << reply.body.toStdString();
    }
}

} // namespace
} // namespace velto::test
