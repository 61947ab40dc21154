/*
 * Drives the photo service's attach, remove and link calls with real image processing and a real
 * photo folder, but with rows held in memory and a fake bucket. A photo lives in three places: its
 * row, two local files and two bucket objects. The tests compare these after a call, and make an
 * upload, a row write or a file write fail to see that a failed attach leaves nothing in any of
 * them. The clock is replaced by a fixed one, so creation times can be compared exactly.
 */
#include "base/file_error.h"
#include "data/database/storage_error.h"
#include "data/photos/file_photo_store.h"
#include "data/sync_exception.h"
#include "images/image_package_processor.h"
#include "models/photo_file_name.h"
#include "models/time_range.h"
#include "services/photos/photo_service.h"
#include "support/fake_remote_files.h"
#include "support/in_memory_repositories.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

const QDateTime kNow(QDate(2025, 4, 10), QTime(12, 0));
// The day before kNow, so a photo that took its day from the clock instead of from its input would
// be noticed.
const QDate kDay(2025, 4, 9);

class PhotoServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        // The clock is shared by the whole process, so the one in use is kept here and put back by
        // TearDown; tests that run later would otherwise live at kNow.
        m_savedNow = veltoNow;
        veltoNow = [] { return kNow; };
        m_picture = picture(u"picture.jpg"_s, test::encoded(test::quarters({800, 600}), "jpeg"));
    }
    void TearDown() override { veltoNow = m_savedNow; }

    [[nodiscard]] QString picture(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_data.filePath(name);
        test::writeTestFile(path, bytes);
        return path;
    }

    // Each call builds a new service over the same repository, store and bucket, so state carries
    // over between calls only through those. Signed out means a null bucket: photos then stay on
    // the device and the account limit does not apply.
    [[nodiscard]] PhotoService service(bool signedIn = true) const
    {
        return PhotoService(m_repository, m_store, m_processor, signedIn ? m_remote : nullptr);
    }

    [[nodiscard]] QList<DayPhoto> stored() const { return waitForTask(firstList(m_repository->watchAll())); }
    [[nodiscard]] QStringList localFiles() const
    {
        return QDir(m_data.filePath(u"photos"_s)).entryList(QDir::Files, QDir::Name);
    }

    // Adds rows only, without files or objects: enough for the limits, which count rows, and
    // localFiles() stays empty until an attach writes something. The times run up to just before
    // kNow, so a count of 3 gives 3, 2 and 1 seconds earlier.
    void storePhotos(int count, const std::optional<QString> &eventId = std::nullopt)
    {
        QList<DayPhoto> photos;
        for (int i = 0; i < count; ++i) {
            DayPhoto photo = test::plainPhoto(kDay, kNow.addSecs(-count + i));
            photo.eventId = eventId;
            photos.append(photo);
        }
        waitForTask(m_repository->addAll(photos));
    }

    [[nodiscard]] PhotoInput input(std::optional<QString> eventId = std::nullopt) const
    {
        return PhotoInput{.path = m_picture, .day = kDay, .takenAt = std::nullopt, .eventId = std::move(eventId)};
    }

    // The message of the limit the attach raised.
    [[nodiscard]] QString limitOf(QList<PhotoInput> inputs, bool signedIn = true) const
    {
        try {
            waitForTask(service(signedIn).attach(std::move(inputs)));
        } catch (const PhotoLimitException &limit) {
            return limit.message();
        }
        // No limit was met, so the attach went through: its photos are stored now and count in the
        // next call. Other exceptions are not caught here and fail the test.
        return {};
    }

    test::TempAppData m_data;
    test::InMemoryRepositories m_memory;
    // Points at the photo repository inside m_memory but shares the ownership of m_memory.store,
    // so letting go of this pointer never deletes the repository. m_memory is declared before it
    // and therefore outlives it.
    std::shared_ptr<PhotoRepository> m_repository{m_memory.store, &m_memory.photos};
    std::shared_ptr<FilePhotoStore> m_store = std::make_shared<FilePhotoStore>();
    std::shared_ptr<ImagePackageProcessor> m_processor = std::make_shared<ImagePackageProcessor>();
    std::shared_ptr<test::FakeRemoteFiles> m_remote = std::make_shared<test::FakeRemoteFiles>();
    QString m_picture;
    std::function<QDateTime()> m_savedNow;
};

TEST_F(PhotoServiceTest, AttachSkipsWhatIsNoPictureAndKeepsTheInputOrder)
{
    // Text under a .jpg name: the content decides what a picture is, not the ending.
    const QString text = picture(u"words.jpg"_s, "no picture");
    const QDateTime given(QDate(2020, 1, 2), QTime(3, 4));
    QList<PhotoInput> inputs{input(u"e1"_s), input(), input()};
    inputs[1].path = text;
    inputs[2].takenAt = given;
    inputs[2].visibility = ContentVisibility::everyone;
    const AttachOutcome outcome = waitForTask(service().attach(inputs));
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.unreadable, QStringList{text});

    const QList<DayPhoto> photos = stored();
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0].createdAt, MicroDateTime(kNow));
    // The clock stands still during the attach, so the second stored photo is set one microsecond
    // later to keep the input order. The skipped file takes no step: the third input gets 1, not
    // 2.
    EXPECT_EQ(photos[1].createdAt, MicroDateTime(kNow).addMicroseconds(1));
    EXPECT_EQ(photos[0].day, kDay);
    EXPECT_EQ(photos[0].eventId, u"e1"_s);
    EXPECT_EQ(photos[1].takenAt, given);
    EXPECT_EQ(photos[1].visibility, ContentVisibility::everyone);
    QStringList expectedFiles;
    for (const DayPhoto &photo : photos) {
        EXPECT_TRUE(isPhotoFileName(photo.fileName));
        expectedFiles << photo.fileName << thumbFileName(photo.fileName);
        EXPECT_TRUE(m_remote->objects.contains(photo.fileName));
        EXPECT_TRUE(m_remote->objects.contains(thumbFileName(photo.fileName)));
    }
    // localFiles() is sorted by name, so this list has to be too. Comparing whole lists also
    // catches a file too many, such as one left by the unreadable input.
    expectedFiles.sort();
    EXPECT_EQ(localFiles(), expectedFiles);
}

TEST_F(PhotoServiceTest, AttachOfNothingReadableAddsNothing)
{
    const QString text = picture(u"a.jpg"_s, "text");
    // An attach without a single readable picture still ends normally and reports the path in its
    // outcome; it does not throw.
    const AttachOutcome outcome = waitForTask(service().attach({PhotoInput{.path = text, .day = kDay}}));
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(outcome.unreadable, QStringList{text});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(localFiles().isEmpty());
}

TEST_F(PhotoServiceTest, FourPhotosPerEventCountingThoseBeingAdded)
{
    storePhotos(3, u"e1"_s);
    // 3 stored + 2 new = 5, over the limit of four. Neither is added, although one would have
    // fitted; the total at the end relies on that.
    EXPECT_EQ(limitOf({input(u"e1"_s), input(u"e1"_s)}), u"한 일정에는 사진을 4장까지 담을 수 있어요."_s);
    // Five photos in one call are fine: the limit is per event, and four of these have none.
    EXPECT_EQ(limitOf({input(), input(), input(), input(), input(u"e2"_s)}), QString());
    // The fourth photo on e1 just fits.
    EXPECT_EQ(limitOf({input(u"e1"_s)}), QString());
    EXPECT_EQ(stored().size(), 3 + 5 + 1);
}

TEST_F(PhotoServiceTest, FifteenHundredPerAccountOnlyWhileSignedIn)
{
    storePhotos(1499);
    // 1499 + 2 = 1501 is one too many, and the whole attach is refused, not just its second photo.
    EXPECT_EQ(limitOf({input(), input()}),
              u"사진은 내 계정에 최대 1500장까지 담을 수 있어요. 안 쓰는 사진을 지워 주세요."_s);
    EXPECT_TRUE(localFiles().isEmpty()) << "refused before anything is written";
    // The same two inputs pass without an account, which brings the rows to 1501.
    EXPECT_EQ(limitOf({input(), input()}, false), QString());
    EXPECT_EQ(stored().size(), 1501);
}

// The second picture's thumbnail fails to upload: everything of this attach goes, the objects
// already uploaded for the failing picture included.
TEST_F(PhotoServiceTest, AFailedUploadUndoesTheWholeAttach)
{
    // Photo 1, thumbnail 1, photo 2, then thumbnail 2 fails.
    m_remote->failUpload = 4;
    try {
        waitForTask(service().attach({input(), input(), input()}));
        // Reached only if nothing was thrown. ADD_FAILURE marks the test as failed but lets it go
        // on, so the checks below still report what is there.
        ADD_FAILURE() << "the attach succeeded";
    } catch (const SyncException &failure) {
        EXPECT_EQ(failure.message(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    }
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(localFiles().isEmpty());
    EXPECT_TRUE(m_remote->objects.isEmpty()) << m_remote->objects.keys().join(u' ').toStdString();
}

TEST_F(PhotoServiceTest, ARefusedRecordWriteUndoesTheWholeAttach)
{
    // Here the files and the uploads work and the row is what fails. The service has to clear both
    // places itself and let the store's SyncException through.
    m_memory.store->setWriteFailure(std::make_exception_ptr(SyncException::saveRefused(u"denied"_s)));
    EXPECT_THROW(waitForTask(service().attach({input(), input()})), SyncException);
    m_memory.store->setWriteFailure({});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(localFiles().isEmpty());
    EXPECT_TRUE(m_remote->objects.isEmpty());
}

// The photo folder fills up after `room` files, as a disk does: later writes fail as the system
// says it, with nothing written.
class FillingPhotoStore final : public PhotoStore
{
public:
    // Room is counted in files, not bytes: each write takes one, whatever its size.
    FillingPhotoStore(std::shared_ptr<PhotoStore> inner, int room) : m_inner(std::move(inner)), m_room(room) {}

    QCoro::Task<QString> writeBytes(QByteArray bytes) override
    {
        // Room is taken before the inner store is called, so a refused write never reaches the
        // folder. The throw happens inside the coroutine and comes out where the caller awaits the
        // task.
        take(u"a new photo"_s);
        co_return co_await m_inner->writeBytes(std::move(bytes));
    }
    QCoro::Task<> writeNamed(QString name, QByteArray bytes) override
    {
        take(name);
        co_await m_inner->writeNamed(std::move(name), std::move(bytes));
    }
    QCoro::Task<std::optional<QByteArray>> read(QString name) override { return m_inner->read(std::move(name)); }
    QCoro::Task<bool> exists(QString name) override { return m_inner->exists(std::move(name)); }
    // Passed straight on like the other calls that write nothing. Deleting gives no room back, so
    // the folder stays full while a failed attach is being undone.
    QCoro::Task<> delete_(QString name) override { return m_inner->delete_(std::move(name)); }
    QCoro::Task<QString> directoryPath() override { return m_inner->directoryPath(); }
    QCoro::Task<QStringList> removeStrays(QSet<QString> needed, std::optional<QDateTime> writtenBefore,
                                          StrayKinds kinds) override
    {
        return m_inner->removeStrays(std::move(needed), writtenBefore, kinds);
    }

private:
    void take(const QString &what)
    {
        if (m_room == 0)
            throw FileError(what, u"No space left on device"_s);
        --m_room;
    }

    std::shared_ptr<PhotoStore> m_inner;
    int m_room;
};

// The photo folder cannot take the files: that is no fault of the picture, so the attach ends
// with a message that says so, and nothing of it stays, the files already written included.
TEST_F(PhotoServiceTest, AFullDiskFailsTheAttachAndSaysSo)
{
    // An unreadable file sits between the pictures: it is skipped, while the full folder met by a
    // later picture ends the attach.
    const QString text = picture(u"words.jpg"_s, "no picture");
    QList<PhotoInput> inputs{input(), input(), input()};
    inputs[1].path = text;
    // The first picture's photo and thumbnail fit; the next picture's photo does not.
    const PhotoService filling(m_repository, std::make_shared<FillingPhotoStore>(m_store, 2), m_processor, nullptr);
    try {
        waitForTask(filling.attach(inputs));
        ADD_FAILURE() << "the attach succeeded";
    } catch (const PhotoNotStored &failure) {
        EXPECT_EQ(failure.message(), u"사진을 저장하지 못했어요. 저장 공간을 확인해 주세요."_s);
    }
    EXPECT_TRUE(stored().isEmpty());
    // The filling store wraps m_store, so this is the folder it wrote to: the two files that did
    // fit have been deleted again.
    EXPECT_TRUE(localFiles().isEmpty());
}

// The record cannot be written after the files were: the files go too, whatever the failure.
TEST_F(PhotoServiceTest, AFailedLocalRecordWriteUndoesTheFiles)
{
    m_memory.store->setWriteFailure(std::make_exception_ptr(StorageError(SQLITE_FULL, u"database or disk is full"_s)));
    // Signed out, so there is no bucket to clear. The StorageError arrives with its own type;
    // unlike a file that cannot be written, it is not turned into PhotoNotStored.
    EXPECT_THROW(waitForTask(service(false).attach({input(), input()})), StorageError);
    m_memory.store->setWriteFailure({});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(localFiles().isEmpty());
}

TEST_F(PhotoServiceTest, RemoveDeletesTheRecordThenEveryFile)
{
    ASSERT_EQ(waitForTask(service().attach({input()})).added, 1);
    const DayPhoto photo = stored().first();
    waitForTask(service().remove(photo));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(localFiles().isEmpty());
    EXPECT_TRUE(m_remote->objects.isEmpty());
    // Both objects go in one call, the photo named before its thumbnail, and nothing is asked of
    // the bucket after it.
    EXPECT_EQ(m_remote->calls.last(), u"remove "_s + photo.fileName + u' ' + thumbFileName(photo.fileName));
}

TEST_F(PhotoServiceTest, ARecordThatCannotBeDeletedKeepsItsFiles)
{
    ASSERT_EQ(waitForTask(service().attach({input()})).added, 1);
    m_memory.store->setWriteFailure(std::make_exception_ptr(SyncException::networkFailure()));
    // The row is deleted first, so when that fails the removal stops before it touches a file. The
    // photo stays whole: one row, two local files and two objects.
    EXPECT_THROW(waitForTask(service().removeAll(stored())), SyncException);
    m_memory.store->setWriteFailure({});
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(localFiles().size(), 2);
    EXPECT_EQ(m_remote->objects.size(), 2);
}

// A row from the backend is outside input: its name never reaches the file system.
TEST_F(PhotoServiceTest, RemoveOfARowWithAForeignNameTouchesNoFile)
{
    // Seen from the photos folder, ../keep.jpg is exactly this file, so a removal that used the
    // row's name unchecked would delete it.
    const QString outside = picture(u"keep.jpg"_s, "kept");
    DayPhoto photo = test::plainPhoto(kDay, kNow);
    photo.fileName = u"../keep.jpg"_s;
    waitForTask(m_repository->addAll({photo}));
    waitForTask(service().remove(photo));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
    // The bucket is not asked about such a name either, although the row itself is deleted.
    EXPECT_EQ(m_remote->calls, QStringList());
}

TEST_F(PhotoServiceTest, LinkEventSetsAndClearsTheLink)
{
    storePhotos(1);
    waitForTask(service().linkEvent(stored().first(), u"e9"_s));
    EXPECT_EQ(stored().first().eventId, u"e9"_s);
    // The row is read again, so the service gets the photo with the link it now has; an empty
    // event id then clears it.
    waitForTask(service().linkEvent(stored().first(), std::nullopt));
    EXPECT_EQ(stored().first().eventId, std::nullopt);
}

} // namespace
} // namespace velto
