/*
 * Runs photo uploads, downloads and removals for one signed-in user against a shared local
 * backend, and checks what each does when the server or the connection fails. The fixture builds
 * the file store from the device's client and user id. Tests either look at the stored objects
 * directly or queue a failure on the backend first and read the message that the next upload
 * raises. The last test works without the backend, on an address that refuses connections.
 */
#include "data/photos/supabase_files.h"
#include "data/sync_exception.h"
#include "models/photo_file_name.h"
#include "support/local_backend.h"
#include "support/signed_in_device.h"
#include "support/wait_for_task.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::LocalBackend;
using test::storedPhotoObjects;
using test::waitForTask;

class SupabaseFilesTest : public ::testing::Test
{
protected:
    // A failure still queued when a test ends would otherwise hit the requests of the next one.
    // This also runs after a failed assertion.
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    [[nodiscard]] QString objectPath() const { return u"/storage/v1/object/photos/"_s + m_device.user().id; }

    void failNextUpload(QJsonObject failure)
    {
        failure.insert(u"path"_s, objectPath());
        ASSERT_EQ(LocalBackend::shared().control(u"failures"_s, failure).status, 200);
    }

    // The message of the SyncException an upload raises.
    [[nodiscard]] QString uploadFailure(const QByteArray &bytes)
    {
        try {
            waitForTask(m_files.upload(newPhotoFileName(), bytes));
        } catch (const SyncException &failure) {
            return failure.message();
        }
        // Reached only when the upload succeeds. An exception of another type passes the catch
        // above and fails the test by itself.
        ADD_FAILURE() << "the upload did not fail";
        return {};
    }

    test::SignedInDevice m_device;
    // Must stay below m_device, because members are built in order and this one reads the device's
    // client and user id.
    SupabaseFiles m_files{m_device.client(), m_device.user().id};
};

TEST_F(SupabaseFilesTest, UploadsUnderTheUsersFolderAndReplaces)
{
    const QString name = newPhotoFileName();
    // The space ends the hex escape: without it the f of "first" would be read as one more hex
    // digit.
    waitForTask(m_files.upload(name, "\xFF\xD8 first"));
    waitForTask(m_files.upload(name, "\xFF\xD8 second"));
    // One entry after two uploads: the second replaced the first instead of being stored beside
    // it.
    EXPECT_EQ(storedPhotoObjects(m_device.user().id), QStringList{name});
    EXPECT_EQ(waitForTask(m_files.download(name)), QByteArray("\xFF\xD8 second"));
}

TEST_F(SupabaseFilesTest, MissingObjectsDownloadAsNone)
{
    EXPECT_EQ(waitForTask(m_files.download(newPhotoFileName())), std::nullopt);
}

TEST_F(SupabaseFilesTest, RemovesEveryNamedObjectInOneGo)
{
    const QString kept = newPhotoFileName();
    const QString gone = newPhotoFileName();
    for (const QString &name : {kept, gone, thumbFileName(gone)})
        waitForTask(m_files.upload(name, "\xFF\xD8"));
    waitForTask(m_files.remove({gone, thumbFileName(gone)}));
    EXPECT_EQ(storedPhotoObjects(m_device.user().id), QStringList{kept});
}

// A pending failure would meet the first request that is sent: none is.
TEST_F(SupabaseFilesTest, RemovingNothingOrOnlyForeignNamesSendsNothing)
{
    // A refusal, so that its words show which request met it.
    ASSERT_EQ(LocalBackend::shared().control(u"failures"_s, {{u"path"_s, u"/storage/v1"_s}, {u"status"_s, 400}}).status,
              200);
    waitForTask(m_files.remove({}));
    waitForTask(m_files.remove({u"../other-user/x.jpg"_s, u"a/b.jpg"_s}));
    // This upload is the probe. A remove hides its own failures, so a request sent above would
    // only show by having used up the queued failure, and then this upload would succeed.
    EXPECT_EQ(uploadFailure("\xFF\xD8"), u"사진을 올리지 못했어요 (injected failure)"_s);
}

// Names are outside input: another user's folder is never reached.
TEST_F(SupabaseFilesTest, ForeignNamesAreNeitherUploadedNorFetched)
{
    const test::SignedInDevice other;
    SupabaseFiles othersFiles(other.client(), other.user().id);
    const QString name = newPhotoFileName();
    waitForTask(othersFiles.upload(name, "\xFF\xD8 theirs"));
    const QString foreign = u"../"_s + other.user().id + u'/' + name;
    // A foreign name gives the same answer as a missing object, whereas the upload below throws
    // before anything can be replaced.
    EXPECT_EQ(waitForTask(m_files.download(foreign)), std::nullopt);
    EXPECT_THROW(waitForTask(m_files.upload(foreign, "\xFF\xD8 mine")), std::invalid_argument);
    waitForTask(m_files.remove({foreign}));
    // The remove reports nothing, so only the owner's download proves that the object is still
    // there with its own bytes.
    EXPECT_EQ(waitForTask(othersFiles.download(name)), QByteArray("\xFF\xD8 theirs"));
}

TEST_F(SupabaseFilesTest, UploadFailuresCarryTheirKoreanMessage)
{
    // The bucket takes at most 10 MiB: the storage's own words go into the message.
    const QString refused = uploadFailure(QByteArray(11 * 1024 * 1024, 'x'));
    EXPECT_TRUE(refused.startsWith(u"사진을 올리지 못했어요 ("_s)) << refused.toStdString();
    // Longer than the sentence with empty brackets, so some words of the storage must stand
    // between them.
    EXPECT_GT(refused.size(), u"사진을 올리지 못했어요 ()"_s.size());

    failNextUpload({{u"status"_s, 403}, {u"body"_s, QJsonObject{{u"message"_s, u"new row violates policy"_s}}}});
    EXPECT_EQ(uploadFailure("\xFF\xD8"), u"사진을 올리지 못했어요 (new row violates policy)"_s);

    failNextUpload({{u"drop"_s, true}});
    EXPECT_EQ(uploadFailure("\xFF\xD8"), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);

    // A server in trouble keeps its words to itself: the gateway's "injected failure" stays out.
    failNextUpload({});
    EXPECT_EQ(uploadFailure("\xFF\xD8"), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
}

TEST(SupabaseFilesOffline, DownloadAndRemoveNeverFail)
{
    QTemporaryDir sessions;
    backend::SupabaseOptions options;
    options.sessionFolder = sessions.path();
    options.sessionBacking = backend::SessionStore::Backing::fileOnly;
    // Nothing listens on the discard port of this machine.
    backend::SupabaseClient client(QUrl(u"http://127.0.0.1:9"_s), u"key"_s, options);
    SupabaseFiles files(client, u"0f8fad5b-d9cb-469f-a165-70867728950e"_s);
    const QString name = newPhotoFileName();
    EXPECT_EQ(waitForTask(files.download(name)), std::nullopt);
    EXPECT_NO_THROW(waitForTask(files.remove({name})));
    // The counterpart to the two quiet calls above: an upload must report that nothing was saved.
    EXPECT_THROW(waitForTask(files.upload(name, "\xFF\xD8")), SyncException);
}

} // namespace
} // namespace velto
