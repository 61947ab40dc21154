/*
 * Checks which photo services the providers build and what those do: importing what the device
 * kept, sharing, and fetching missing files. Each test makes its own container over a temporary
 * data folder and overrides just the providers it needs, with in-memory repositories, a recording
 * share facility or a fake remote. Results come back through waitForTask(), while work that runs
 * on behind a provider is awaited with settleUntil().
 */
#include "data/photos/file_photo_store.h"
#include "models/photo_file_name.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "support/fake_remote_files.h"
#include "support/in_memory_repositories.h"
#include "support/kept_locally.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

// A share facility that records what it was handed and says whether it could do anything.
class RecordingShare : public ShareFacility
{
public:
    explicit RecordingShare(bool works) : m_works(works) {}
    [[nodiscard]] bool shareText(const QString &text) override
    {
        shared.append(text);
        return m_works;
    }
    // The path is recorded before the answer is given, so a refused share is recorded as well.
    [[nodiscard]] bool shareFile(const QString &path) override
    {
        shared.append(path);
        return m_works;
    }
    QStringList shared;

private:
    bool m_works;
};

// Containers are local to the test bodies and so are gone before the fixture removes its folder.
class PhotoProviders : public test::StateTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    test::TempAppData m_data;
};

TEST_F(PhotoProviders, WithoutABackendPhotosStayOnTheDevice)
{
    const auto container = makeContainer();
    EXPECT_EQ(container->read(remoteFilesProvider), nullptr);
    EXPECT_EQ(container->read(localImporterProvider), nullptr);
    ASSERT_NE(container->read(photoServiceProvider), nullptr);
    EXPECT_NE(dynamic_cast<FilePhotoStore *>(container->read(photoStoreProvider).get()), nullptr);
    // Two reads give the same pointer: the container keeps one store rather than making one for
    // each reader.
    EXPECT_EQ(container->read(photoStoreProvider), container->read(photoStoreProvider));
}

// Adds a parameter to the photo fixture, so the test below runs once for each kind of local
// content.
class TheImporter : public PhotoProviders, public ::testing::WithParamInterface<test::KeptLocally>
{
};

TEST_P(TheImporter, CountsAndCopiesWhatThisDeviceKeptAndMakesNoFileWhereThereIsNone)
{
    const test::KeptLocally kept = GetParam();
    const int total = kept.counted();
    // With nothing to keep, the folder is left untouched, so that a database file found later
    // could only come from the importer.
    if (total > 0)
        test::keepLocally(m_data.path(), kept);
    // Declared before the container and so destroyed after it.
    test::InMemoryRepositories account;
    // Each repository pointer points at a member of account but shares ownership of account.store.
    // Letting go of it therefore never deletes the member itself.
    auto container = makeContainer(
        {state::overrideValue(signedInUserIdProvider, std::optional(u"user-1"_s)),
         state::overrideValue(eventRepositoryProvider,
                              std::shared_ptr<EventRepository>(account.store, &account.events)),
         state::overrideValue(themeRepositoryProvider,
                              std::shared_ptr<ThemeRepository>(account.store, &account.themes)),
         state::overrideValue(noteRepositoryProvider, std::shared_ptr<NoteRepository>(account.store, &account.notes)),
         state::overrideValue(photoRepositoryProvider,
                              std::shared_ptr<PhotoRepository>(account.store, &account.photos))});
    {
        // The block drops this pointer before the container is reset; held any longer, it could
        // keep what the importer uses alive.
        const std::shared_ptr<LocalImporter> importer = container->read(localImporterProvider);
        ASSERT_NE(importer, nullptr);
        EXPECT_EQ(waitForTask(importer->countImportable()), total);
        EXPECT_EQ(waitForTask(importer->run()), total);
    }
    // Counting and importing must not create the database: the file is there only if the test put
    // records into it.
    EXPECT_EQ(QFileInfo::exists(m_data.filePath(LocalDatabase::fileName)), total > 0);
    // A weak pointer watches the database without keeping it alive. The release may finish after
    // reset() returns, hence the wait.
    const std::weak_ptr<LocalDatabase> database = container->read(databaseProvider);
    container.reset();
    EXPECT_TRUE(settleUntil([&] { return database.expired(); })) << "let go before its folder goes";
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(KeptLocally, TheImporter,
                         ::testing::Values(test::KeptLocally{}, test::KeptLocally{.events = 2, .memos = 1}),
                         [](const ::testing::TestParamInfo<test::KeptLocally> &kept) {
                             return kept.param.counted() == 0 ? "Nothing" : "Some";
                         });

// Nothing could be done without the host: the callers hear of a failure, not of a share.
TEST_F(PhotoProviders, SharingWithoutTheHostFails)
{
    const auto container = makeContainer();
    EXPECT_THROW(waitForTask(container->read(textSharerProvider)->share(u"hello"_s)), ShareFailure);
    EXPECT_THROW(waitForTask(container->read(photoSharerProvider)->share(u"/tmp/a.jpg"_s)), ShareFailure);
    // Only that picking fails is fixed here, not the type of the failure.
    EXPECT_ANY_THROW(waitForTask(container->read(photoPickerProvider)->pickFromLibrary()));
}

TEST_F(PhotoProviders, SharersHandTheirItemToTheHostsFacility)
{
    // Runs once with a facility that succeeds and once with one that refuses, each with a new
    // recorder and container.
    for (const bool works : {true, false}) {
        auto share = std::make_shared<RecordingShare>(works);
        const auto container = makeContainer({state::overrideValue(
            systemFacilitiesProvider, SystemFacilities{SystemFacilities::unavailable().newImagePicker, share})});
        // waitForTask() passes the task's exception on, so calling these lambdas is enough for the
        // throw checks below.
        const auto shareText = [&] { waitForTask(container->read(textSharerProvider)->share(u"같이 비어요"_s)); };
        const auto sharePhoto = [&] { waitForTask(container->read(photoSharerProvider)->share(u"/p/a.jpg"_s)); };
        if (works) {
            EXPECT_NO_THROW(shareText());
            EXPECT_NO_THROW(sharePhoto());
        } else {
            EXPECT_THROW(shareText(), ShareFailure);
            EXPECT_THROW(sharePhoto(), ShareFailure);
        }
        // The same two items in the same order are expected in both rounds: a refusal shows only
        // after the item was handed over.
        EXPECT_EQ(share->shared, QStringList({u"같이 비어요"_s, u"/p/a.jpg"_s}));
    }
}

// Photos whose files are missing on this device are fetched after the list arrives, and the
// photo views learn of it through the version.
TEST_F(PhotoProviders, TheDownloadFetchesEveryNewListsFilesAndBumpsTheVersion)
{
    test::InMemoryRepositories memory;
    auto remote = std::make_shared<test::FakeRemoteFiles>();
    const DayPhoto photo = test::plainPhoto(QDate(2025, 2, 2), QDateTime::currentDateTime());
    // The photo and its thumbnail get different contents, so the reads at the end would notice if
    // they were swapped.
    remote->objects.insert(photo.fileName, "photo");
    remote->objects.insert(thumbFileName(photo.fileName), "thumb");
    const auto container =
        makeContainer({state::overrideValue(remoteFilesProvider, remote),
                       state::overrideValue(photoRepositoryProvider,
                                            std::shared_ptr<PhotoRepository>(memory.store, &memory.photos))});
    // The subscription keeps the download provider running; its value is of no interest here.
    const auto kept = container->listen(photoDownloadProvider, [](const std::monostate &) {});
    // No photo is listed yet, so the version stands at 0 and the later 1 can be put down to the
    // photo added next.
    EXPECT_TRUE(settleUntil([&] { return container->read(photoFilesVersionProvider) == 0; }));

    waitForTask(memory.photos.addAll({photo}));
    // The version tells when the files have arrived, so the store is read only after this wait.
    ASSERT_TRUE(settleUntil([&] { return container->read(photoFilesVersionProvider) == 1; }));
    const std::shared_ptr<PhotoStore> store = container->read(photoStoreProvider);
    EXPECT_EQ(waitForTask(store->read(photo.fileName)), QByteArray("photo"));
    EXPECT_EQ(waitForTask(store->read(thumbFileName(photo.fileName))), QByteArray("thumb"));
}

} // namespace
} // namespace velto
