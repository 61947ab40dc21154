/*
 * Checks that rows in the four data tables stay with the user who owns them. The fixture creates
 * two users and stores one row per table for the first; the tests then try to read, change, delete
 * and take over those rows as the second user, or with tokens that should not be accepted.
 * Refusals often look like success with nothing done, so the rows are read back with the service
 * role and compared. Adding a table to dataTables() puts it through the read and write tests.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// The four data tables with a row as the app writes it, the column that identifies it besides
// user_id (seeded ids such as "theme-daily" repeat across users), and a change.
struct DataTable {
    QString name;
    QString key;
    QJsonObject row;
    // Fields to overwrite, both as the body of a PATCH and laid over the row for an attempted
    // takeover.
    QJsonObject change;
};

QList<DataTable> dataTables()
{
    return {
        {u"events"_s, u"id"_s,
         QJsonObject{{u"id"_s, u"shared-id"_s},
                     {u"title"_s, u"A's plan"_s},
                     {u"start_at"_s, u"2025-03-05T09:00:00"_s},
                     {u"end_at"_s, u"2025-03-05T10:00:00"_s}},
         QJsonObject{{u"title"_s, u"changed"_s}}},
        {u"event_themes"_s, u"id"_s,
         QJsonObject{{u"id"_s, u"theme-daily"_s}, {u"name"_s, u"일상"_s}, {u"color_value"_s, 4294967295.0}},
         QJsonObject{{u"name"_s, u"changed"_s}}},
        {u"day_photos"_s, u"id"_s,
         QJsonObject{{u"id"_s, u"photo-1"_s}, {u"day"_s, u"2025-03-05"_s}, {u"file_name"_s, u"one.jpg"_s}},
         QJsonObject{{u"file_name"_s, u"changed.jpg"_s}}},
        {u"day_notes"_s, u"day"_s, QJsonObject{{u"day"_s, u"2025-03-05"_s}, {u"text"_s, u"A's note"_s}},
         QJsonObject{{u"text"_s, u"changed"_s}}},
    };
}

// Works on its own copy of the row, so the same table entry can be given first to one user and
// then to the other.
QJsonObject ownedBy(QJsonObject row, const BackendUser &user)
{
    row.insert(u"user_id"_s, user.id);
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
        return storedRows(table.name + u"?user_id=eq."_s + m_owner.id);
    }

    BackendUser m_owner;
    BackendUser m_other;
};

TEST_F(IsolationTest, AnotherUserCannotReadTheRows)
{
    for (const DataTable &table : dataTables()) {
        // Asks both without a filter and for the owner's rows by name, since neither way may
        // reveal them.
        for (const QString &query : {u"select=*"_s, u"user_id=eq."_s + m_owner.id}) {
            const HttpReply reply = request("GET", u"/rest/v1/%1?%2"_s.arg(table.name, query), m_other.accessToken);
            // Rows of another user are filtered out rather than refused, so the answer is a
            // success with an empty list; without a signed-in user it is a 401 instead.
            EXPECT_EQ(reply.status, 200) << table.name.toStdString();
            EXPECT_EQ(reply.json(), QJsonValue(QJsonArray{})) << table.name.toStdString();
        }
        EXPECT_EQ(request("GET", u"/rest/v1/"_s + table.name).status, 401) << table.name.toStdString();
    }
    EXPECT_EQ(request("GET", u"/rest/v1/profiles?id=eq."_s + m_owner.id, m_other.accessToken).json(),
              QJsonValue(QJsonArray{}));
}

TEST_F(IsolationTest, AnotherUserCannotChangeOrDeleteTheRows)
{
    for (const DataTable &table : dataTables()) {
        const QJsonArray before = ownersRows(table);
        ASSERT_EQ(before.size(), 1) << table.name.toStdString();
        // Names exactly the owner's row, for day_notes as user_id=eq.(owner's
        // id)&day=eq.2025-03-05, so that a missing effect cannot be put down to a filter that fits
        // nothing.
        const QString filter = u"/rest/v1/%1?user_id=eq.%2&%3=eq.%4"_s.arg(table.name, m_owner.id, table.key,
                                                                           table.row[table.key].toString());
        // The status is 204 even though no row was touched; the comparison with the stored rows
        // further down is what shows that nothing changed.
        EXPECT_EQ(request("PATCH", filter, m_other.accessToken, table.change).status, 204) << table.name.toStdString();
        EXPECT_EQ(request("DELETE", filter, m_other.accessToken).status, 204) << table.name.toStdString();

        // The owner's row with the change applied, so that a merge that went through would show up
        // in the stored row.
        QJsonObject takeOver = ownedBy(table.row, m_owner);
        for (auto it = table.change.begin(); it != table.change.end(); ++it) {
            takeOver.insert(it.key(), it.value());
        }
        // Tried as a merge and as a plain insert. Both meet an existing key, yet the answer has to
        // be the privilege error 42501 and not one about a duplicate.
        for (const QByteArray &prefer : {QByteArray("resolution=merge-duplicates"), QByteArray()}) {
            const HttpReply refused =
                request("POST", u"/rest/v1/"_s + table.name, m_other.accessToken, takeOver, prefer);
            EXPECT_EQ(refused.status, 403) << table.name.toStdString() << refused.body.toStdString();
            EXPECT_EQ(refused.json()[u"code"_s], u"42501"_s) << table.name.toStdString();
        }
        EXPECT_EQ(ownersRows(table), before) << table.name.toStdString();

        // The same key under the other user's own id is their own row.
        upsert(m_other, table.name, {ownedBy(table.row, m_other)});
        // Compared again because a merge that matched on the key alone, without user_id, would
        // have overwritten the owner's row.
        EXPECT_EQ(ownersRows(table), before) << table.name.toStdString();
    }
}

TEST_F(IsolationTest, ExpiredAndChangedTokensAreRefused)
{
    // Splits the token into header, claims and signature. Only the claims are replaced, with the
    // owner's id as sub, and the old signature no longer fits them.
    QList<QByteArray> parts = m_other.accessToken.split('.');
    QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)).object();
    claims.insert(u"sub"_s, m_owner.id);
    parts[1] = QJsonDocument(claims)
                   .toJson(QJsonDocument::Compact)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QByteArray posingAsOwner = parts.join('.');

    // The lifetime has to be set before the user is created, because that user's token is issued
    // then. The reset follows at once so that later tokens last as usual.
    ASSERT_EQ(LocalBackend::shared().control(u"token-lifetime"_s, {{u"seconds"_s, 0}}).status, 200);
    const BackendUser expired = LocalBackend::shared().createUser();
    LocalBackend::shared().control(u"reset"_s);

    const struct {
        const char *what;
        QByteArray token;
        const char *code;
    } cases[] = {{"changed claims", posingAsOwner, "PGRST301"}, {"expired", expired.accessToken, "PGRST303"}};
    // The first table is events, the one named in the paths below, so its change fits the PATCH.
    const DataTable table = dataTables().first();
    for (const auto &entry : cases) {
        const HttpReply read = request("GET", u"/rest/v1/events?user_id=eq."_s + m_owner.id, entry.token);
        // A bad token is refused outright with 401, unlike a good token of the wrong user, which
        // gets an empty list.
        EXPECT_EQ(read.status, 401) << entry.what;
        EXPECT_EQ(read.json()[u"code"_s], QString::fromLatin1(entry.code)) << entry.what;
        const HttpReply write =
            request("PATCH", u"/rest/v1/events?user_id=eq."_s + m_owner.id, entry.token, table.change);
        EXPECT_EQ(write.status, 401) << entry.what;
    }
    EXPECT_EQ(ownersRows(table)[0][u"title"_s], table.row[u"title"_s]);
}

} // namespace
} // namespace velto::test
