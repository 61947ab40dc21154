#include "data/photos/file_photo_store.h"
#include "models/photo_file_name.h"
#include "services/photos/photo_downloader.h"
#include "support/fake_remote_files.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

class PhotoDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // A photo of the account whose two files are in the bucket only.
    [[nodiscard]] DayPhoto remotePhoto()
    {
        const DayPhoto photo = test::plainPhoto(QDate(2025, 1, 1), QDateTime::currentDateTime());
        m_remote->objects.insert(photo.fileName, "photo " + photo.id.toUtf8());
        m_remote->objects.insert(thumbFileName(photo.fileName), "thumb " + photo.id.toUtf8());
        return photo;
    }

    test::TempAppData m_data;
    std::shared_ptr<FilePhotoStore> m_store = std::make_shared<FilePhotoStore>();
    std::shared_ptr<test::FakeRemoteFiles> m_remote = std::make_shared<test::FakeRemoteFiles>();
    PhotoDownloader m_downloader{m_store, m_remote};
};

TEST_F(PhotoDownloaderTest, FetchesEveryThumbnailBeforeAnyPictureAndNothingTwice)
{
    const DayPhoto a = remotePhoto();
    const DayPhoto b = remotePhoto();
    EXPECT_TRUE(waitForTask(m_downloader.ensure({a, b})));
    EXPECT_EQ(m_remote->calls,
              QStringList({u"download "_s + thumbFileName(a.fileName), u"download "_s + thumbFileName(b.fileName),
                           u"download "_s + a.fileName, u"download "_s + b.fileName}));
    EXPECT_EQ(waitForTask(m_store->read(b.fileName)), "photo " + b.id.toUtf8());
    EXPECT_EQ(waitForTask(m_store->read(thumbFileName(a.fileName))), "thumb " + a.id.toUtf8());

    m_remote->calls.clear();
    EXPECT_FALSE(waitForTask(m_downloader.ensure({a, b})));
    EXPECT_TRUE(m_remote->calls.isEmpty());
}

TEST_F(PhotoDownloaderTest, AnObjectThatIsMissingStaysMissing)
{
    DayPhoto gone = remotePhoto();
    m_remote->objects.clear();
    EXPECT_FALSE(waitForTask(m_downloader.ensure({gone})));
    EXPECT_FALSE(waitForTask(m_store->exists(gone.fileName)));
}

// Names from rows are outside input: none of another form is asked for or written.
TEST_F(PhotoDownloaderTest, SkipsNamesOfNoFormOfTheProgram)
{
    const DayPhoto good = remotePhoto();
    DayPhoto bad = remotePhoto();
    bad.fileName = u"../../.bashrc"_s;
    DayPhoto other = remotePhoto();
    other.fileName = u"../otherUser/"_s + other.fileName;
    EXPECT_TRUE(waitForTask(m_downloader.ensure({bad, good, other})));
    EXPECT_EQ(m_remote->calls,
              QStringList({u"download "_s + thumbFileName(good.fileName), u"download "_s + good.fileName}));
    EXPECT_FALSE(QFile::exists(m_data.filePath(u".bashrc"_s)));
}

// A second run while the first still waits for the bucket leaves those names to it, and every
// name is free again once its fetch is over, whichever way it ended.
TEST_F(PhotoDownloaderTest, OverlappingRunsFetchEachNameOnce)
{
    const DayPhoto a = remotePhoto();
    waitForTask(m_store->writeNamed(a.fileName, "here already"));
    m_remote->downloadsWait = test::Pending<bool>();
    std::optional<bool> first;
    auto firstRun = [&]() -> QCoro::Task<> {
        QList<DayPhoto> photos{a};
        first = co_await m_downloader.ensure(std::move(photos));
    };
    QCoro::Task<> running = firstRun();
    // The first run looks at the photo folder on a worker thread before it asks the bucket.
    ASSERT_TRUE(test::settleUntil([&] { return !m_remote->calls.isEmpty(); }));
    EXPECT_FALSE(waitForTask(m_downloader.ensure({a})));
    EXPECT_EQ(m_remote->calls, QStringList{u"download "_s + thumbFileName(a.fileName)});

    m_remote->downloadsWait->resolve(true);
    waitForTask(std::move(running));
    EXPECT_EQ(first, true);
    m_remote->downloadsWait.reset();
    waitForTask(m_store->delete_(thumbFileName(a.fileName)));
    EXPECT_TRUE(waitForTask(m_downloader.ensure({a})));
}

} // namespace
} // namespace velto
