/*
 * Exercises the gateway's object storage over HTTP: upload, download, listing and removal in the
 * photos bucket, with the rules on folders, types, sizes and names. The small helpers all build on
 * objectCall(), which sets path, bearer and raw body. SetUp() creates two users and stores one
 * file for the owner, in a folder named by the owner's id; the tests then act as the owner, as the
 * other user or with a different key. Refusals are mostly followed by a read or a listing that
 * shows what is stored.
 */
#include "gateway_calls.h"
#include "support/gateway_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// The lengths are given explicitly and add up to 4 + 64 + 2 = 70 bytes, the size that a listing
// has to report.
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'j') + QByteArray("\xFF\xD9", 2);

// The path starts with the bucket, or with "list/" and the bucket, so the same helper serves
// single objects, listings and bulk removal. The body goes out as raw bytes.
HttpCall objectCall(const QByteArray &method, const QString &path, const QByteArray &bearer,
                    const QByteArray &body = {})
{
    HttpCall call = LocalBackend::shared().call(method, u"/storage/v1/object/"_s + path, bearer);
    call.body = body;
    return call;
}

// With upsert an existing object is replaced. Without it the x-upsert header is left out entirely,
// and a name already taken is answered with 409.
HttpReply upload(const BackendUser &user, const QString &path, const QByteArray &bytes, bool upsert = true,
                 const QByteArray &contentType = "image/jpeg")
{
    HttpCall call = objectCall("POST", u"photos/"_s + path, user.accessToken, bytes);
    call.headers.append({QByteArrayLiteral("Content-Type"), contentType});
    call.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("max-age=3600")});
    if (upsert) {
        call.headers.append({QByteArrayLiteral("x-upsert"), QByteArrayLiteral("true")});
    }
    return sendAndWait(call);
}

// Takes a bearer and not a user, so that tests can also pass the anonymous key or an altered
// token.
HttpReply download(const QByteArray &bearer, const QString &path)
{
    return sendAndWait(objectCall("GET", u"photos/"_s + path, bearer));
}

HttpReply listObjects(const QByteArray &bearer, const QJsonObject &options)
{
    return sendAndWait(objectCall("POST", u"list/photos"_s, bearer, jsonText(options)));
}

// Keeps the order of the reply, which the listing tests compare.
QStringList names(const HttpReply &listing)
{
    QStringList found;
    for (const QJsonValue &entry : listing.json().toArray()) {
        found.append(entry[u"name"_s].toString());
    }
    return found;
}

// Removal names the bucket in the URL and the objects in the body, each by its full path within
// the bucket.
HttpReply removeObjects(const BackendUser &user, const QStringList &paths)
{
    return sendAndWait(objectCall("DELETE", u"photos"_s, user.accessToken,
                                  jsonText(QJsonObject{{u"prefixes"_s, QJsonArray::fromStringList(paths)}})));
}

class StorageTest : public ::testing::Test
{
protected:
    // A failed upload here is fatal, and GoogleTest then skips the test body, so the tests can
    // rely on the file being there.
    void SetUp() override
    {
        m_owner = LocalBackend::shared().createUser();
        m_other = LocalBackend::shared().createUser();
        m_path = m_owner.id + u"/one.jpg"_s;
        ASSERT_EQ(upload(m_owner, m_path, kJpeg).status, 200);
    }

    [[nodiscard]] QStringList ownFolder() const
    {
        return names(listObjects(m_owner.accessToken, {{u"prefix"_s, m_owner.id}}));
    }

    BackendUser m_owner;
    BackendUser m_other;
    // Relative to the bucket: the owner's id, a slash and the file name.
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
    // The key in the reply includes the bucket, unlike the path used for the upload.
    EXPECT_EQ(replaced.json()[u"Key"_s], u"photos/"_s + m_path);
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, replacement);
    // The status is repeated in the body as a string, not a number. The download below shows that
    // the refused upload left the replacement in place.
    const HttpReply duplicate = upload(m_owner, m_path, kJpeg, false);
    EXPECT_EQ(duplicate.status, 409);
    EXPECT_EQ(duplicate.json()[u"statusCode"_s], u"409"_s);
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, replacement);

    // Two paths are asked for and one exists; the missing one is no error and is simply absent
    // from the reply.
    const HttpReply removed = removeObjects(m_owner, {m_path, m_owner.id + u"/missing.jpg"_s});
    ASSERT_EQ(removed.status, 200);
    ASSERT_EQ(removed.json().toArray().size(), 1);
    EXPECT_EQ(removed.json()[0][u"name"_s], m_path);
    EXPECT_EQ(download(m_owner.accessToken, m_path).status, 404);
}

TEST_F(StorageTest, AnotherUserCannotReadReplaceOrRemoveTheFiles)
{
    const HttpReply read = download(m_other.accessToken, m_path);
    // The answer is the one for a file that does not exist, so the reply does not tell another
    // user that it does. The anonymous key gets the same status.
    EXPECT_EQ(read.status, 404);
    EXPECT_EQ(read.json()[u"message"_s], u"Object not found"_s);
    EXPECT_EQ(download(LocalBackend::shared().anonKey(), m_path).status, 404);

    // Refused by the folder rule before the existing file is looked at, so nothing is given away.
    for (const bool upsert : {true, false}) {
        EXPECT_EQ(upload(m_other, m_path, kJpeg + "forged", upsert).status, 403) << upsert;
    }
    // A free name in the owner's folder is refused as well: the folder decides, not whether a file
    // is there.
    const HttpReply placed = upload(m_other, m_owner.id + u"/planted.jpg"_s, kJpeg);
    EXPECT_EQ(placed.status, 403);
    EXPECT_EQ(placed.json()[u"error"_s], u"Unauthorized"_s);

    // Removing files of another user succeeds with an empty list, so the download below has to
    // show that the file is still there.
    EXPECT_EQ(removeObjects(m_other, {m_path}).json(), QJsonValue(QJsonArray{}));
    EXPECT_EQ(download(m_owner.accessToken, m_path).body, kJpeg);
    EXPECT_EQ(download(m_owner.accessToken, m_owner.id + u"/planted.jpg"_s).status, 404);
}

TEST_F(StorageTest, KeepsToTheBucketsRules)
{
    // Each entry breaks one rule and has its own status. The big file has 10 MiB plus the 70 bytes
    // of kJpeg, 10485830 bytes in all.
    const struct {
        const char *what;
        QString path;
        QByteArray bytes;
        QByteArray contentType;
        int status;
    } cases[] = {
        {"not a JPEG type", m_owner.id + u"/a.png"_s, kJpeg, "image/png", 415},
        {"over 10 MiB", m_owner.id + u"/big.jpg"_s, kJpeg + QByteArray(10 * 1024 * 1024, 'x'), "image/jpeg", 413},
        {"an empty path segment", m_owner.id + u"//a.jpg"_s, kJpeg, "image/jpeg", 400},
        {"outside every folder", u"a.jpg"_s, kJpeg, "image/jpeg", 403},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(upload(m_owner, entry.path, entry.bytes, true, entry.contentType).status, entry.status) << entry.what;
        // Nothing may be left behind by a refused upload, so even the owner finds no object at the
        // path.
        EXPECT_EQ(download(m_owner.accessToken, entry.path).status, 404) << entry.what;
    }
    HttpCall otherBucket = objectCall("POST", u"elsewhere/"_s + m_path, m_owner.accessToken, kJpeg);
    EXPECT_EQ(sendAndWait(otherBucket).status, 404);
}

TEST_F(StorageTest, RefusesNamesWithControlCharactersOrPastTheKeyLimit)
{
    const QString folder = m_owner.id + u'/';
    // The control characters are written as percent escapes, as they would stand in a URL. The
    // long name has 1104 characters before the folder is counted, past the 1024 bytes in any case.
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"a NUL that would end the name early", folder + u"x%00/p1.jpg"_s},
        {"a control character", folder + u"a%01b.jpg"_s},
        {"a line break", folder + u"a%0Ab.jpg"_s},
        {"a delete character", folder + u"a%7Fb.jpg"_s},
        {"a name past 1024 bytes", folder + QString(1100, u'n') + u".jpg"_s},
    };
    for (const auto &entry : cases) {
        const HttpReply refused = upload(m_owner, entry.path, kJpeg);
        EXPECT_EQ(refused.status, 400) << entry.what << ": " << refused.body.toStdString();
        EXPECT_EQ(refused.json()[u"error"_s], u"Invalid key"_s) << entry.what;
    }
    // Reading checks the name as well: 400 for a bad key, not the 404 of a missing file.
    EXPECT_EQ(download(m_owner.accessToken, folder + u"x%00/p.jpg"_s).status, 400);
    EXPECT_EQ(ownFolder(), QStringList{u"one.jpg"_s});
    // A name cut off at its NUL would have left something called x in the folder; both the listing
    // and this read show that it did not.
    EXPECT_EQ(download(m_owner.accessToken, folder + u"x"_s).status, 404);
}

TEST_F(StorageTest, ListsAFolderLikeSupabaseStorage)
{
    for (const QString &name : {u"b.jpg"_s, u"sub/c.jpg"_s, u"sub/d/e.jpg"_s}) {
        ASSERT_EQ(upload(m_owner, m_owner.id + u'/' + name, kJpeg).status, 200) << name.toStdString();
    }
    const HttpReply listing = listObjects(m_owner.accessToken, {{u"prefix"_s, m_owner.id}});
    ASSERT_EQ(listing.status, 200) << listing.body.toStdString();
    // Folders come before files, and each group is sorted by name. The two files below sub appear
    // as a single entry.
    EXPECT_EQ(names(listing), QStringList({u"sub"_s, u"b.jpg"_s, u"one.jpg"_s}));
    const QJsonObject folder = listing.json()[0].toObject();
    const QJsonObject file = listing.json()[2].toObject();
    // Folder and file entries have the same keys; a folder is recognised by its null id and
    // metadata.
    EXPECT_EQ(folder.keys(), file.keys());
    EXPECT_TRUE(folder[u"id"_s].isNull());
    EXPECT_TRUE(folder[u"metadata"_s].isNull());
    EXPECT_FALSE(file[u"id"_s].toString().isEmpty());
    EXPECT_EQ(file[u"metadata"_s][u"size"_s], kJpeg.size());
    EXPECT_EQ(file[u"metadata"_s][u"mimetype"_s], u"image/jpeg"_s);
    EXPECT_TRUE(file[u"created_at"_s].isString());

    // All entries work on the listing sub, b.jpg, one.jpg from above. Sorting downwards turns the
    // files round but leaves the folder first. Folders count for paging too: an offset of 1 skips
    // sub, and a limit of 1 then leaves b.jpg.
    const struct {
        const char *what;
        QJsonObject options;
        QStringList names;
    } cases[] = {
        {"a deeper folder, its prefix ending in a slash",
         {{u"prefix"_s, m_owner.id + u"/sub/"_s}},
         {u"d"_s, u"c.jpg"_s}},
        {"by name, downwards",
         {{u"prefix"_s, m_owner.id}, {u"sortBy"_s, QJsonObject{{u"column"_s, u"name"_s}, {u"order"_s, u"desc"_s}}}},
         {u"sub"_s, u"one.jpg"_s, u"b.jpg"_s}},
        {"a page", {{u"prefix"_s, m_owner.id}, {u"limit"_s, 1}, {u"offset"_s, 1}}, {u"b.jpg"_s}},
        {"names starting with a search", {{u"prefix"_s, m_owner.id}, {u"search"_s, u"on"_s}}, {u"one.jpg"_s}},
        {"the top level", {{u"prefix"_s, QString()}}, {m_owner.id}},
    };
    for (const auto &entry : cases) {
        const HttpReply page = listObjects(m_owner.accessToken, entry.options);
        EXPECT_EQ(page.status, 200) << entry.what << ": " << page.body.toStdString();
        EXPECT_EQ(names(page), entry.names) << entry.what;
    }
    // A listing of someone else's folder is empty, not refused, and so looks like a folder without
    // files.
    EXPECT_EQ(listObjects(m_other.accessToken, {{u"prefix"_s, m_owner.id}}).json(), QJsonValue(QJsonArray{}));
    // A sort column that is not a plain known name is refused with 400, as is a listing without a
    // prefix.
    const HttpReply badOrder = listObjects(
        m_owner.accessToken, {{u"prefix"_s, m_owner.id}, {u"sortBy"_s, QJsonObject{{u"column"_s, u"id;"_s}}}});
    EXPECT_EQ(badOrder.status, 400);
    EXPECT_EQ(listObjects(m_owner.accessToken, {}).status, 400);
}

TEST_F(StorageTest, AGoneUsersTokenNoLongerReachesStorage)
{
    // A request for deletion dated far in the past makes the account due at once, so the purge
    // below takes it without any waiting.
    ASSERT_EQ(asService("PATCH", u"/rest/v1/profiles?id=eq."_s + m_owner.id,
                        QJsonObject{{u"deletion_requested_at"_s, u"2000-01-01T00:00:00Z"_s}})
                  .status,
              204);
    ASSERT_EQ(asService("POST", u"/rest/v1/rpc/purge_expired_accounts"_s, QJsonObject{}).json(), 1);
    // The token was issued before the purge and is itself unchanged, so the refusal names the
    // missing user and not the signature. Reading and listing are refused in the same way.
    const HttpReply stored = upload(m_owner, m_owner.id + u"/after.jpg"_s, kJpeg);
    EXPECT_EQ(stored.status, 403);
    EXPECT_EQ(stored.json()[u"message"_s], u"User not found"_s);
    EXPECT_EQ(download(m_owner.accessToken, m_path).status, 403);
    EXPECT_EQ(listObjects(m_owner.accessToken, {{u"prefix"_s, m_owner.id}}).status, 403);
}

TEST_F(StorageTest, ObjectsOutliveTheGatewayThatStoredThem)
{
    // A second gateway over the same cluster, as after a restart, with a folder of its own for
    // temporary files.
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on unchanged. The temporary folder is declared before
    // the gateway, so it is removed only after the gateway object is gone.
    environment.insert(u"TMPDIR"_s, temporary.path());
    const GatewayProcess restarted(LocalBackend::shared().databaseUrl(), environment);
    // Signs in at the second gateway with the owner's password, so the token used below comes from
    // there.
    const HttpReply signedIn = sendAndWait(
        restarted.call("POST", u"/auth/v1/token?grant_type=password"_s, {},
                       jsonText(QJsonObject{{u"email"_s, m_owner.email}, {u"password"_s, m_owner.password}})));
    ASSERT_EQ(signedIn.status, 200);
    const QByteArray token = signedIn.json()[u"access_token"_s].toString().toUtf8();

    const HttpReply stored = sendAndWait(restarted.call("GET", u"/storage/v1/object/photos/"_s + m_path, token));
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, kJpeg);
    HttpCall again = restarted.call("POST", u"/storage/v1/object/photos/"_s + m_path, token);
    again.body = kJpeg;
    again.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/jpeg")});
    // Without x-upsert the upload collides with the file stored through the first gateway.
    EXPECT_EQ(sendAndWait(again).status, 409);
    // Copies the method, token, type and body, so only the address changes. The first gateway then
    // reads what the second one stored.
    HttpCall another = again;
    another.url = QUrl(restarted.url().toString() + u"/storage/v1/object/photos/"_s + m_owner.id + u"/two.jpg"_s);
    ASSERT_EQ(sendAndWait(another).status, 200);
    EXPECT_EQ(download(m_owner.accessToken, m_owner.id + u"/two.jpg"_s).body, kJpeg);
    // Neither the upload nor the download may leave files in the temporary folder.
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

TEST_F(StorageTest, RefusesChangedTokens)
{
    QByteArray forged = m_other.accessToken;
    // Swaps the last three characters for others, keeping the length. The claims at the front stay
    // as they were, so what fails is the signature at the end.
    forged.chop(3);
    const HttpReply reply = download(forged + "abc", m_path);
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.json()[u"message"_s], u"invalid signature"_s);
}

} // namespace
} // namespace velto::test
