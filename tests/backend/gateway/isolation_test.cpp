#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

// The four data tables with a row as the app writes it, the column that identifies it besides
// user_id (seeded ids such as "theme-daily" repeat across users), and a change.
struct DataTable {
    QString name;
    QString key;
    QJsonObject row;
    QJsonObject change;
};

QList<DataTable> dataTables()
{
    return {
        {QStringLiteral("events"), QStringLiteral("id"),
         QJsonObject{{QStringLiteral("id"), QStringLiteral("shared-id")},
                     {QStringLiteral("title"), QStringLiteral("A's plan")},
                     {QStringLiteral("start_at"), QStringLiteral("2025-03-05T09:00:00")},
                     {QStringLiteral("end_at"), QStringLiteral("2025-03-05T10:00:00")}},
         QJsonObject{{QStringLiteral("title"), QStringLiteral("changed")}}},
        {QStringLiteral("event_themes"), QStringLiteral("id"),
         QJsonObject{{QStringLiteral("id"), QStringLiteral("theme-daily")},
                     {QStringLiteral("name"), QStringLiteral("일상")},
                     {QStringLiteral("color_value"), 4294967295.0}},
         QJsonObject{{QStringLiteral("name"), QStringLiteral("changed")}}},
        {QStringLiteral("day_photos"), QStringLiteral("id"),
         QJsonObject{{QStringLiteral("id"), QStringLiteral("photo-1")},
                     {QStringLiteral("day"), QStringLiteral("2025-03-05")},
                     {QStringLiteral("file_name"), QStringLiteral("one.jpg")}},
         QJsonObject{{QStringLiteral("file_name"), QStringLiteral("changed.jpg")}}},
        {QStringLiteral("day_notes"), QStringLiteral("day"),
         QJsonObject{{QStringLiteral("day"), QStringLiteral("2025-03-05")},
                     {QStringLiteral("text"), QStringLiteral("A's note")}},
         QJsonObject{{QStringLiteral("text"), QStringLiteral("changed")}}},
    };
}

QJsonObject ownedBy(QJsonObject row, const BackendUser &user)
{
    row.insert(QStringLiteral("user_id"), user.id);
    return row;
}

class IsolationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_owner = LocalBackend::shared().createUser();
        m_other = LocalBackend::shared().createUser();
        for (const DataTable &table : dataTables()) {
            upsert(m_owner, table.name, {ownedBy(table.row, m_owner)});
        }
    }

    // The owner's row as really stored.
    [[nodiscard]] QJsonArray ownersRows(const DataTable &table) const
    {
        return storedRows(table.name + QStringLiteral("?user_id=eq.") + m_owner.id);
    }

    BackendUser m_owner;
    BackendUser m_other;
};

TEST_F(IsolationTest, AnotherUserCannotReadTheRows)
{
    for (const DataTable &table : dataTables()) {
        for (const QString &query : {QStringLiteral("select=*"), QStringLiteral("user_id=eq.") + m_owner.id}) {
            const HttpReply reply =
                request("GET", QStringLiteral("/rest/v1/%1?%2").arg(table.name, query), m_other.accessToken);
            EXPECT_EQ(reply.status, 200) << table.name.toStdString();
            EXPECT_EQ(reply.json(), QJsonValue(QJsonArray{})) << table.name.toStdString();
        }
        EXPECT_EQ(request("GET", QStringLiteral("/rest/v1/") + table.name).status, 401) << table.name.toStdString();
    }
    EXPECT_EQ(request("GET", QStringLiteral("/rest/v1/profiles?id=eq.") + m_owner.id, m_other.accessToken).json(),
              QJsonValue(QJsonArray{}));
}

TEST_F(IsolationTest, AnotherUserCannotChangeOrDeleteTheRows)
{
    for (const DataTable &table : dataTables()) {
        const QJsonArray before = ownersRows(table);
        ASSERT_EQ(before.size(), 1) << table.name.toStdString();
        const QString filter = QStringLiteral("/rest/v1/%1?user_id=eq.%2&%3=eq.%4")
                                   .arg(table.name, m_owner.id, table.key, table.row[table.key].toString());
        EXPECT_EQ(request("PATCH", filter, m_other.accessToken, table.change).status, 204) << table.name.toStdString();
        EXPECT_EQ(request("DELETE", filter, m_other.accessToken).status, 204) << table.name.toStdString();

        QJsonObject takeOver = ownedBy(table.row, m_owner);
        for (auto it = table.change.begin(); it != table.change.end(); ++it) {
            takeOver.insert(it.key(), it.value());
        }
        for (const QByteArray &prefer : {QByteArray("resolution=merge-duplicates"), QByteArray()}) {
            const HttpReply refused =
                request("POST", QStringLiteral("/rest/v1/") + table.name, m_other.accessToken, takeOver, prefer);
            EXPECT_EQ(refused.status, 403) << table.name.toStdString() << refused.body.toStdString();
            EXPECT_EQ(refused.json()[QStringLiteral("code")], QStringLiteral("42501")) << table.name.toStdString();
        }
        EXPECT_EQ(ownersRows(table), before) << table.name.toStdString();

        // The same key under the other user's own id is their own row.
        upsert(m_other, table.name, {ownedBy(table.row, m_other)});
        EXPECT_EQ(ownersRows(table), before) << table.name.toStdString();
    }
}

TEST_F(IsolationTest, ExpiredAndChangedTokensAreRefused)
{
    QList<QByteArray> parts = m_other.accessToken.split('.');
    QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)).object();
    claims.insert(QStringLiteral("sub"), m_owner.id);
    parts[1] = QJsonDocument(claims)
                   .toJson(QJsonDocument::Compact)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QByteArray posingAsOwner = parts.join('.');

    ASSERT_EQ(LocalBackend::shared().control(QStringLiteral("token-lifetime"), {{QStringLiteral("seconds"), 0}}).status,
              200);
    const BackendUser expired = LocalBackend::shared().createUser();
    LocalBackend::shared().control(QStringLiteral("reset"));

    const struct {
        const char *what;
        QByteArray token;
        const char *code;
    } cases[] = {{"changed claims", posingAsOwner, "PGRST301"}, {"expired", expired.accessToken, "PGRST303"}};
    const DataTable table = dataTables().first();
    for (const auto &entry : cases) {
        const HttpReply read = request("GET", QStringLiteral("/rest/v1/events?user_id=eq.") + m_owner.id, entry.token);
        EXPECT_EQ(read.status, 401) << entry.what;
        EXPECT_EQ(read.json()[QStringLiteral("code")], QString::fromLatin1(entry.code)) << entry.what;
        const HttpReply write =
            request("PATCH", QStringLiteral("/rest/v1/events?user_id=eq.") + m_owner.id, entry.token, table.change);
        EXPECT_EQ(write.status, 401) << entry.what;
    }
    EXPECT_EQ(ownersRows(table)[0][QStringLiteral("title")], table.row[QStringLiteral("title")]);
}

} // namespace
} // namespace velto::test
