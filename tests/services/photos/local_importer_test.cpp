/*
 * Runs LocalImporter, which copies the events, memos, themes and photos kept on this device into
 * an account. Both sides are in-memory repositories, while the picture files lie in a real store
 * in a temporary folder and uploads go to a fake bucket. Tests fill the local side, run an
 * importer and then compare its returned number with what the account and the bucket hold. A
 * second run uses a new importer, so it can build only on what the first left in those places.
 */
#include "data/photos/file_photo_store.h"
#include "data/sync_exception.h"
#include "images/image_package_processor.h"
#include "models/photo_file_name.h"
#include "services/photos/local_importer.h"
#include "support/fake_remote_files.h"
#include "support/in_memory_repositories.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

const QDate kDay(2025, 3, 3);
const QDateTime kStart(kDay, QTime(0, 0));

// Keeps the repository alive as long as the store it shares.
template <typename Repository>
std::shared_ptr<Repository> shared(const std::shared_ptr<test::InMemoryStore> &store, Repository &repository)
{
    // The aliasing constructor makes this pointer a co-owner of the store while it points at the
    // repository; it never deletes the repository itself.
    return std::shared_ptr<Repository>(store, &repository);
}

CalendarRepositories repositoriesOf(test::InMemoryRepositories &memory)
{
    return {.events = shared<EventRepository>(memory.store, memory.events),
            .themes = shared<ThemeRepository>(memory.store, memory.themes),
            .notes = shared<NoteRepository>(memory.store, memory.notes),
            .photos = shared<PhotoRepository>(memory.store, memory.photos)};
}

template <typename T>
QList<T> listOf(ListStream<T> stream)
{
    // A stream goes on delivering lists; only its first is awaited here.
    return waitForTask(firstList(std::move(stream)));
}

class LocalImporterTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing runs without a
    // valid folder.
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    [[nodiscard]] LocalImporter importer(bool withRemoteFiles = true)
    {
        // Each call builds a fresh importer over the same repositories, store and bucket. Passing
        // false hands it a null pointer for the remote files.
        return LocalImporter({.local = repositoriesOf(m_local),
                              .account = repositoriesOf(m_account),
                              .store = m_store,
                              .processor = m_processor,
                              .remoteFiles = withRemoteFiles ? m_remote : nullptr});
    }

    // Three events, two memos and four photos of which the second lost its file.
    void keepLocalData()
    {
        waitForTask(m_local.events.saveAll(
            {test::plainEvent(u"a"_s, kStart), test::plainEvent(u"b"_s, kStart), test::plainEvent(u"c"_s, kStart)}));
        waitForTask(m_local.notes.save(DayNote{.day = kDay, .text = u"one"_s}));
        waitForTask(m_local.notes.save(DayNote{.day = kDay.addDays(1), .text = u"two"_s}));
        const QByteArray jpeg = test::encoded(test::quarters({800, 600}), "jpeg");
        QList<DayPhoto> photos;
        for (int i = 0; i < 4; ++i) {
            // Times one second apart tell the four photos apart and give them a clear order.
            DayPhoto photo = test::plainPhoto(kDay, kStart.addSecs(i));
            photo.fileName = newPhotoFileName();
            // Photo 1 keeps its record but gets no file, so it can be counted but not copied.
            if (i != 1)
                waitForTask(m_store->writeNamed(photo.fileName, jpeg));
            // Only photo 0 has a thumbnail. Its bytes are no picture, so a test can tell whether
            // this very one was uploaded or a new one was made.
            if (i == 0)
                waitForTask(m_store->writeNamed(thumbFileName(photo.fileName), "own thumbnail"));
            photos.append(photo);
        }
        waitForTask(m_local.photos.addAll(photos));
    }

    test::TempAppData m_data;
    test::InMemoryRepositories m_local;
    test::InMemoryRepositories m_account;
    std::shared_ptr<FilePhotoStore> m_store = std::make_shared<FilePhotoStore>();
    std::shared_ptr<ImagePackageProcessor> m_processor = std::make_shared<ImagePackageProcessor>();
    std::shared_ptr<test::FakeRemoteFiles> m_remote = std::make_shared<test::FakeRemoteFiles>();
};

TEST_F(LocalImporterTest, CountsAndCopiesEverythingOnceAcrossTwoRuns)
{
    keepLocalData();
    // The count goes by records: 3 events + 2 memos + 4 photos = 9. The run copies 8, because one
    // photo has no file, and the second run writes only the 3 + 2 again.
    EXPECT_EQ(waitForTask(importer().countImportable()), 9);
    EXPECT_EQ(waitForTask(importer().run()), 8);
    EXPECT_EQ(waitForTask(importer().run()), 5) << "events and memos are written again, photos are not";

    EXPECT_EQ(listOf(m_account.events.watchAll()).size(), 3);
    EXPECT_EQ(listOf(m_account.notes.watchAll()).size(), 2);
    const QList<DayPhoto> photos = listOf(m_account.photos.watchAll());
    ASSERT_EQ(photos.size(), 3);
    // The indexes below match the order in which keepLocalData() added the photos: 0 has its own
    // thumbnail, 1 lost its file, 2 and 3 have no thumbnail.
    const QList<DayPhoto> local = listOf(m_local.photos.watchAll());
    EXPECT_EQ(photos[0].id, local[0].id);
    EXPECT_EQ(photos[0].createdAt, local[0].createdAt);
    // Three photos, each with a picture and a thumbnail, make six objects.
    EXPECT_EQ(m_remote->objects.size(), 6);
    EXPECT_EQ(m_remote->objects.value(thumbFileName(local[0].fileName)), "own thumbnail");
    // A thumbnail that had gone is made again, kept here and uploaded.
    EXPECT_TRUE(waitForTask(m_store->exists(thumbFileName(local[2].fileName))));
    EXPECT_TRUE(m_remote->objects.contains(thumbFileName(local[3].fileName)));
}

TEST_F(LocalImporterTest, WithoutRemoteFilesPhotosAreNeitherCountedNorCopied)
{
    keepLocalData();
    // Only 3 events + 2 memos are left to count, and the bucket must not be called at all.
    EXPECT_EQ(waitForTask(importer(false).countImportable()), 5);
    EXPECT_EQ(waitForTask(importer(false).run()), 5);
    EXPECT_TRUE(listOf(m_account.photos.watchAll()).isEmpty());
    EXPECT_TRUE(m_remote->calls.isEmpty());
}

TEST_F(LocalImporterTest, AnAccountNearTheLimitTakesOnlyItsRoom)
{
    keepLocalData();
    QList<DayPhoto> held;
    // 1499 photos leave room for one below the limit of 1500. Their times run backwards from
    // kStart.
    for (int i = 0; i < 1499; ++i)
        held.append(test::plainPhoto(kDay, kStart.addSecs(-i)));
    waitForTask(m_account.photos.addAll(held));
    // Five events and memos, plus one of the three photos that still have a file.
    EXPECT_EQ(waitForTask(importer().run()), 5 + 1);
    EXPECT_EQ(listOf(m_account.photos.watchAll()).size(), 1500);
}

TEST_F(LocalImporterTest, ThemesTheAccountHasKeepTheAccountsVersion)
{
    const EventTheme seeded{.id = u"theme-daily"_s, .name = u"일상"_s, .colorValue = 0xFF6FA8DC, .sortOrder = 0};
    waitForTask(m_local.themes.save(seeded));
    // The copy keeps the id and changes colour and name, so both sides hold the same theme in
    // different versions.
    const EventTheme accountsOwn = seeded.copyWith(0xFF000000, u"계정의 이름"_s);
    waitForTask(m_account.themes.save(accountsOwn));
    const EventTheme newOne{.id = test::newId(), .name = u"새 테마"_s, .colorValue = 0xFFFF0000, .sortOrder = 1};
    waitForTask(m_local.themes.save(newOne));
    waitForTask(importer().run());
    const QList<EventTheme> themes = listOf(m_account.themes.watchAll());
    const auto named = [&themes](const QString &id) {
        // An id that is not found gives end(), so each lookup is asserted before its result is
        // dereferenced.
        return std::find_if(themes.begin(), themes.end(), [&id](const EventTheme &theme) { return theme.id == id; });
    };
    ASSERT_NE(named(accountsOwn.id), themes.end());
    EXPECT_EQ(named(accountsOwn.id)->name, u"계정의 이름"_s);
    ASSERT_NE(named(newOne.id), themes.end());
    EXPECT_EQ(named(newOne.id)->name, u"새 테마"_s);
}

// The bucket refuses the third upload half-way: what went before stays, and a second run
// finishes the job without a duplicate.
TEST_F(LocalImporterTest, AFailureHalfWayIsFinishedByTheNextRun)
{
    keepLocalData();
    // Photo 0 takes uploads 1 and 2, for picture and thumbnail. The third belongs to the next
    // photo with a file, so exactly one photo record is in the account when the run throws.
    m_remote->failUpload = 3;
    EXPECT_THROW(waitForTask(importer().run()), SyncException);
    EXPECT_EQ(listOf(m_account.photos.watchAll()).size(), 1);
    // The events are all there although the photos failed, so they are copied before the photos
    // are finished.
    EXPECT_EQ(listOf(m_account.events.watchAll()).size(), 3);
    m_remote->failUpload.reset();
    // The 5 events and memos are written again, and of the three photos only the two still missing
    // are added.
    EXPECT_EQ(waitForTask(importer().run()), 5 + 2);
    const QList<DayPhoto> photos = listOf(m_account.photos.watchAll());
    EXPECT_EQ(photos.size(), 3);
    QStringList ids;
    for (const DayPhoto &photo : photos)
        ids.append(photo.id);
    // If a photo had been copied twice under its id, the list would shrink here and the count
    // below would not be 3.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 3);
}

} // namespace
} // namespace velto
