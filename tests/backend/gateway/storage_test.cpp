#include "gateway_calls.h"
#include "support/gateway_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace velto::test {
namespace {

const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'j') + QByteArray("\xFF\xD9", 2);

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

HttpReply listObjects(const QByteArray &bearer, const QJsonObject &options)
{
    return sendAndWait(objectCall("POST", QStringLiteral("list/photos"), bearer, jsonText(options)));
}

QStringList names(const HttpReply &listing)
{
    QStringList found;
    for (const QJsonValue &entry : listing.json().toArray()) {
        found.append(entry[QStringLiteral("name")].toString());
    }
    return found;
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
        ASSERT_EQ(upload(m_owner, m_path, kJpeg).status, 200);
    }

    [[nodiscard]] QStringList ownFolder() const
    {
        return names(listObjects(m_owner.accessToken, {{QStringLiteral("prefix"), m_owner.id}}));
    }

    BackendUser m_owner;
    BackendUser m_other;
    QString m_path;
};

TEST_F(StorageTest, UploadsDownloadsReplacesAndRemovesOwnFiles)
{
    const HttpReply stored = download(m_owner.accessToken, m_path);
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, kJpeg);
    EXPECT_EQ(stored.header("content-type"), "image/jpeg");
    EXPECT_EQ(stored.header("cache-control"), "max-age=3600");

    const QByteArray replacement = kJpeg + "more";
    const HttpReply replaced = upload(m_owner, m_path, replacement);
    ASSERT_EQ(replaced.status, 200);
    EXPECT_EQ(replaced.json()[QStringLiteral("Key")], QStringLiteral("photos/") + m_path);
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, replacement);
    const HttpReply duplicate = upload(m_owner, m_path, kJpeg, false);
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
        EXPECT_EQ(upload(m_other, m_path, kJpeg + "forged", upsert).status, 403) << upsert;
    }
    const HttpReply placed = upload(m_other, m_owner.id + QStringLiteral("/planted.jpg"), kJpeg);
    EXPECT_EQ(placed.status, 403);
    EXPECT_EQ(placed.json()[QStringLiteral("error")], QStringLiteral("Unauthorized"));

    EXPECT_EQ(removeObjects(m_other, {m_path}).json(), QJsonValue(QJsonArray{}));
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, kJpeg);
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
        {"not a JPEG type", m_owner.id + QStringLiteral("/a.png"), kJpeg, "image/png", 415},
        {"over 10 MiB", m_owner.id + QStringLiteral("/big.jpg"), kJpeg + QByteArray(10 * 1024 * 1024, 'x'),
         "image/jpeg", 413},
        {"an empty path segment", m_owner.id + QStringLiteral("//a.jpg"), kJpeg, "image/jpeg", 400},
        {"outside every folder", QStringLiteral("a.jpg"), kJpeg, "image/jpeg", 403},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(upload(m_owner, entry.path, entry.bytes, true, entry.contentType).status, entry.status) << entry.what;
        EXPECT_EQ(download(m_owner.accessToken, entry.path).status, 404) << entry.what;
    }
    HttpCall otherBucket = objectCall("POST", QStringLiteral("elsewhere/") + m_path, m_owner.accessToken, kJpeg);
    EXPECT_EQ(sendAndWait(otherBucket).status, 404);
}

TEST_F(StorageTest, RefusesNamesWithControlCharactersOrPastTheKeyLimit)
{
    const QString folder = m_owner.id + u'/';
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"a NUL that would end the name early", folder + QStringLiteral("x%00/p1.jpg")},
        {"a control character", folder + QStringLiteral("a%01b.jpg")},
        {"a line break", folder + QStringLiteral("a%0Ab.jpg")},
        {"a delete character", folder + QStringLiteral("a%7Fb.jpg")},
        {"a name past 1024 bytes", folder + QString(1100, u'n') + QStringLiteral(".jpg")},
    };
    for (const auto &entry : cases) {
        const HttpReply refused = upload(m_owner, entry.path, kJpeg);
        EXPECT_EQ(refused.status, 400) << entry.what << ": " << refused.body.toStdString();
        EXPECT_EQ(refused.json()[QStringLiteral("error")], QStringLiteral("Invalid key")) << entry.what;
    }
    EXPECT_EQ(download(m_owner.accessToken, folder + QStringLiteral("x%00/p.jpg")).status, 400);
    EXPECT_EQ(ownFolder(), QStringList{QStringLiteral("one.jpg")});
    EXPECT_EQ(download(m_owner.accessToken, folder + QStringLiteral("x")).status, 404);
}

TEST_F(StorageTest, ListsAFolderLikeSupabaseStorage)
{
    for (const QString &name : {QStringLiteral("b.jpg"), QStringLiteral("sub/c.jpg"), QStringLiteral("sub/d/e.jpg")}) {
        ASSERT_EQ(upload(m_owner, m_owner.id + u'/' + name, kJpeg).status, 200) << name.toStdString();
    }
    const HttpReply listing = listObjects(m_owner.accessToken, {{QStringLiteral("prefix"), m_owner.id}});
    ASSERT_EQ(listing.status, 200) << listing.body.toStdString();
    EXPECT_EQ(names(listing), QStringList({QStringLiteral("sub"), QStringLiteral("b.jpg"), QStringLiteral("one.jpg")}));
    const QJsonObject folder = listing.json()[0].toObject();
    const QJsonObject file = listing.json()[2].toObject();
    EXPECT_EQ(folder.keys(), file.keys());
    EXPECT_TRUE(folder[QStringLiteral("id")].isNull());
    EXPECT_TRUE(folder[QStringLiteral("metadata")].isNull());
    EXPECT_FALSE(file[QStringLiteral("id")].toString().isEmpty());
    EXPECT_EQ(file[QStringLiteral("metadata")][QStringLiteral("size")], kJpeg.size());
    EXPECT_EQ(file[QStringLiteral("metadata")][QStringLiteral("mimetype")], QStringLiteral("image/jpeg"));
    EXPECT_TRUE(file[QStringLiteral("created_at")].isString());

    const struct {
        const char *what;
        QJsonObject options;
        QStringList names;
    } cases[] = {
        {"a deeper folder, its prefix ending in a slash",
         {{QStringLiteral("prefix"), m_owner.id + QStringLiteral("/sub/")}},
         {QStringLiteral("d"), QStringLiteral("c.jpg")}},
        {"by name, downwards",
         {{QStringLiteral("prefix"), m_owner.id},
          {QStringLiteral("sortBy"), QJsonObject{{QStringLiteral("column"), QStringLiteral("name")},
                                                 {QStringLiteral("order"), QStringLiteral("desc")}}}},
         {QStringLiteral("sub"), QStringLiteral("one.jpg"), QStringLiteral("b.jpg")}},
        {"a page",
         {{QStringLiteral("prefix"), m_owner.id}, {QStringLiteral("limit"), 1}, {QStringLiteral("offset"), 1}},
         {QStringLiteral("b.jpg")}},
        {"names starting with a search",
         {{QStringLiteral("prefix"), m_owner.id}, {QStringLiteral("search"), QStringLiteral("on")}},
         {QStringLiteral("one.jpg")}},
        {"the top level", {{QStringLiteral("prefix"), QString()}}, {m_owner.id}},
    };
    for (const auto &entry : cases) {
        const HttpReply page = listObjects(m_owner.accessToken, entry.options);
        EXPECT_EQ(page.status, 200) << entry.what << ": " << page.body.toStdString();
        EXPECT_EQ(names(page), entry.names) << entry.what;
    }
    EXPECT_EQ(listObjects(m_other.accessToken, {{QStringLiteral("prefix"), m_owner.id}}).json(),
              QJsonValue(QJsonArray{}));
    const HttpReply badOrder =
        listObjects(m_owner.accessToken,
                    {{QStringLiteral("prefix"), m_owner.id},
                     {QStringLiteral("sortBy"), QJsonObject{{QStringLiteral("column"), QStringLiteral("id;")}}}});
    EXPECT_EQ(badOrder.status, 400);
    EXPECT_EQ(listObjects(m_owner.accessToken, {}).status, 400);
}

TEST_F(StorageTest, AGoneUsersTokenNoLongerReachesStorage)
{
    ASSERT_EQ(asService("PATCH", QStringLiteral("/rest/v1/profiles?id=eq.") + m_owner.id,
                        QJsonObject{{QStringLiteral("deletion_requested_at"), QStringLiteral("2000-01-01T00:00:00Z")}})
                  .status,
              204);
    ASSERT_EQ(asService("POST", QStringLiteral("/rest/v1/rpc/purge_expired_accounts"), QJsonObject{}).json(), 1);
    const HttpReply stored = upload(m_owner, m_owner.id + QStringLiteral("/after.jpg"), kJpeg);
    EXPECT_EQ(stored.status, 403);
    EXPECT_EQ(stored.json()[QStringLiteral("message")], QStringLiteral("User not found"));
    EXPECT_EQ(download(m_owner.accessToken, m_path).status, 403);
    EXPECT_EQ(listObjects(m_owner.accessToken, {{QStringLiteral("prefix"), m_owner.id}}).status, 403);
}

TEST_F(StorageTest, ObjectsOutliveTheGatewayThatStoredThem)
{
    // A second gateway over the same cluster, as after a restart, with a folder of its own for
    // temporary files.
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const GatewayProcess restarted(LocalBackend::shared().databaseUrl(), environment);
    const HttpReply signedIn =
        sendAndWait(restarted.call("POST", QStringLiteral("/auth/v1/token?grant_type=password"), {},
                                   jsonText(QJsonObject{{QStringLiteral("email"), m_owner.email},
                                                        {QStringLiteral("password"), m_owner.password}})));
    ASSERT_EQ(signedIn.status, 200);
    const QByteArray token = signedIn.json()[QStringLiteral("access_token")].toString().toUtf8();

    const HttpReply stored =
        sendAndWait(restarted.call("GET", QStringLiteral("/storage/v1/object/photos/") + m_path, token));
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, kJpeg);
    HttpCall again = restarted.call("POST", QStringLiteral("/storage/v1/object/photos/") + m_path, token);
    again.body = kJpeg;
    again.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/jpeg")});
    EXPECT_EQ(sendAndWait(again).status, 409);
    HttpCall another = again;
    another.url = QUrl(restarted.url().toString() + QStringLiteral("/storage/v1/object/photos/") + m_owner.id +
                       QStringLiteral("/two.jpg"));
    ASSERT_EQ(sendAndWait(another).status, 200);
    EXPECT_EQ(download(m_owner.accessToken, m_owner.id + QStringLiteral("/two.jpg")).body, kJpeg);
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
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
