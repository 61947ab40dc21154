#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'j') + QByteArray("\xFF\xD9", 2);

HttpCall objectCall(const QByteArray &method, const QString &path, const QByteArray &bearer,
                    const QByteArray &body = {})
{
    HttpCall call = LocalBackend::shared().call(method, QStringLiteral("/storage/v1/object/") + path, bearer);
    call.body = body;
    return call;
}

HttpReply upload(const BackendUser &user, const QString &path, const QByteArray &bytes, bool upsert = true,
                 const QByteArray &contentType = "image/jpeg")
{
    HttpCall call = objectCall("POST", QStringLiteral("photos/") + path, user.accessToken, bytes);
    call.headers.append({QByteArrayLiteral("Content-Type"), contentType});
    call.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("max-age=3600")});
    if (upsert) {
        call.headers.append({QByteArrayLiteral("x-upsert"), QByteArrayLiteral("true")});
    }
    return sendAndWait(call);
}

HttpReply download(const QByteArray &bearer, const QString &path)
{
    return sendAndWait(objectCall("GET", QStringLiteral("photos/") + path, bearer));
}

HttpReply removeObjects(const BackendUser &user, const QStringList &paths)
{
    return sendAndWait(
        objectCall("DELETE", QStringLiteral("photos"), user.accessToken,
                   jsonText(QJsonObject{{QStringLiteral("prefixes"), QJsonArray::fromStringList(paths)}})));
}

class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_owner = LocalBackend::shared().createUser();
        m_other = LocalBackend::shared().createUser();
        m_path = m_owner.id + QStringLiteral("/one.jpg");
        ASSERT_EQ(upload(m_owner, m_path, jpeg).status, 200);
    }

    BackendUser m_owner;
    BackendUser m_other;
    QString m_path;
};

TEST_F(StorageTest, UploadsDownloadsReplacesAndRemovesOwnFiles)
{
    const HttpReply stored = download(m_owner.accessToken, m_path);
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, jpeg);
    EXPECT_EQ(stored.header("content-type"), "image/jpeg");
    EXPECT_EQ(stored.header("cache-control"), "max-age=3600");

    const QByteArray replacement = jpeg + "more";
    const HttpReply replaced = upload(m_owner, m_path, replacement);
    ASSERT_EQ(replaced.status, 200);
    EXPECT_EQ(replaced.json()[QStringLiteral("Key")], QStringLiteral("photos/") + m_path);
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, replacement);
    const HttpReply duplicate = upload(m_owner, m_path, jpeg, false);
    EXPECT_EQ(duplicate.status, 409);
    EXPECT_EQ(duplicate.json()[QStringLiteral("statusCode")], QStringLiteral("409"));
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, replacement);

    const HttpReply removed = removeObjects(m_owner, {m_path, m_owner.id + QStringLiteral("/missing.jpg")});
    ASSERT_EQ(removed.status, 200);
    ASSERT_EQ(removed.json().toArray().size(), 1);
    EXPECT_EQ(removed.json()[0][QStringLiteral("name")], m_path);
    EXPECT_EQ(download(m_owner.accessToken, m_path).status, 404);
}

TEST_F(StorageTest, AnotherUserCannotReadReplaceOrRemoveTheFiles)
{
    const HttpReply read = download(m_other.accessToken, m_path);
    EXPECT_EQ(read.status, 404);
    EXPECT_EQ(read.json()[QStringLiteral("message")], QStringLiteral("Object not found"));
    EXPECT_EQ(download(LocalBackend::shared().anonKey(), m_path).status, 404);

    // Refused by the folder rule before the existing file is looked at, so nothing is given away.
    for (const bool upsert : {true, false}) {
        EXPECT_EQ(upload(m_other, m_path, jpeg + "forged", upsert).status, 403) << upsert;
    }
    const HttpReply placed = upload(m_other, m_owner.id + QStringLiteral("/planted.jpg"), jpeg);
    EXPECT_EQ(placed.status, 403);
    EXPECT_EQ(placed.json()[QStringLiteral("error")], QStringLiteral("Unauthorized"));

    EXPECT_EQ(removeObjects(m_other, {m_path}).json(), QJsonValue(QJsonArray{}));
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, jpeg);
    EXPECT_EQ(download(m_owner.accessToken, m_owner.id + QStringLiteral("/planted.jpg")).status, 404);
}

TEST_F(StorageTest, KeepsToTheBucketsRules)
{
    const struct {
        const char *what;
        QString path;
        QByteArray bytes;
        QByteArray contentType;
        int status;
    } cases[] = {
        {"not a JPEG type", m_owner.id + QStringLiteral("/a.png"), jpeg, "image/png", 415},
        {"over 10 MiB", m_owner.id + QStringLiteral("/big.jpg"), jpeg + QByteArray(10 * 1024 * 1024, 'x'), "image/jpeg",
         413},
        {"an empty path segment", m_owner.id + QStringLiteral("//a.jpg"), jpeg, "image/jpeg", 400},
        {"outside every folder", QStringLiteral("a.jpg"), jpeg, "image/jpeg", 403},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(upload(m_owner, entry.path, entry.bytes, true, entry.contentType).status, entry.status) << entry.what;
        EXPECT_EQ(download(m_owner.accessToken, entry.path).status, 404) << entry.what;
    }
    HttpCall otherBucket = objectCall("POST", QStringLiteral("elsewhere/") + m_path, m_owner.accessToken, jpeg);
    EXPECT_EQ(sendAndWait(otherBucket).status, 404);
}

TEST_F(StorageTest, RefusesChangedTokens)
{
    QByteArray forged = m_other.accessToken;
    forged.chop(3);
    const HttpReply reply = download(forged + "abc", m_path);
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.json()[QStringLiteral("message")], QStringLiteral("invalid signature"));
}

} // namespace
} // namespace velto::test
