/*
 * Builds the photo objects from one another through ref.watch, so that those which depend on the
 * account follow it. The signed-in user and the backend client together decide whether there are
 * remote files, and the photo service, the download and the importer take the answer from one
 * provider. The download listens to the photo list and starts a separate task for a list it
 * receives; a task that wrote files then raises the version number. The file store and the image
 * processor depend on nothing and stay the same across accounts.
 */
#include "photo_providers.h"

#include "base/task_launcher.h"
#include "data/photos/file_photo_store.h"
#include "data/photos/supabase_files.h"
#include "images/image_package_processor.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"
#include "repositories/local_theme_repository.h"
#include "services/photos/photo_downloader.h"

namespace velto {

namespace {

// Fetches the list's missing files; the views reload theirs when some were written and the
// provider that asked still stands.
[[nodiscard]] QCoro::Task<> download(std::shared_ptr<PhotoDownloader> downloader, QList<DayPhoto> photos,
                                     std::shared_ptr<state::Ref> ref)
{
    // The downloader and the ref are parameters by value, so the coroutine's frame keeps both
    // alive during the wait, even when the provider is disposed meanwhile.
    const bool wrote = co_await downloader->ensure(std::move(photos));
    // The ref is asked after the wait, because the provider can be rebuilt while the files are
    // fetched; an answer from before would say nothing about now.
    if (!wrote || !ref->isCurrent())
        co_return;
    // Only the change counts, not the number: going from 3 to 4 is a new state for the watchers.
    ref->notifier(photoFilesVersionProvider).bump();
}

// All four repositories are given the same database object. Designated initialisers must follow
// the order in which the struct declares its members.
[[nodiscard]] CalendarRepositories localRepositoriesOver(const std::shared_ptr<LocalDatabase> &database)
{
    return {.events = std::make_shared<LocalEventRepository>(database),
            .themes = std::make_shared<LocalThemeRepository>(database),
            .notes = std::make_shared<LocalNoteRepository>(database),
            .photos = std::make_shared<LocalPhotoRepository>(database)};
}

} // namespace

// The picker and both sharers watch this one value, so putting another in its place reaches all
// three.
const state::Provider<SystemFacilities> systemFacilitiesProvider = state::provider<SystemFacilities>(
    "systemFacilitiesProvider", [](state::Ref &) { return SystemFacilities::unavailable(); });

// The return type is spelled out because the two returns differ: a null pointer and a pointer to
// the concrete class.
const state::Provider<std::shared_ptr<RemoteFiles>> remoteFilesProvider = state::provider<std::shared_ptr<RemoteFiles>>(
    "remoteFilesProvider", [](state::Ref &ref) -> std::shared_ptr<RemoteFiles> {
        const std::optional<QString> userId = ref.watch(signedInUserIdProvider);
        backend::SupabaseClient *client = ref.watch(backendClientProvider);
        // Null is an ordinary value here, and whoever watches this provider has to expect it: the
        // download stops at it, while the photo service and the importer are handed it as it is.
        if (!userId || client == nullptr)
            return nullptr;
        // Bound to this client and this user id. A change of either makes a new object instead of
        // altering the one already handed out.
        return std::make_shared<SupabaseFiles>(*client, *userId);
    });

const state::Provider<std::shared_ptr<PhotoStore>> photoStoreProvider = state::provider<std::shared_ptr<PhotoStore>>(
    "photoStoreProvider", [](state::Ref &) { return std::shared_ptr<PhotoStore>(std::make_shared<FilePhotoStore>()); });

const state::AsyncProvider<QString> photoDirProvider =
    state::asyncProvider<QString>("photoDirProvider", [](state::Ref &ref) -> QCoro::Task<QString> {
        // The watch is made before the coroutine first waits, and the local pointer keeps the
        // store alive until the path has arrived.
        const std::shared_ptr<PhotoStore> store = ref.watch(photoStoreProvider);
        co_return co_await store->directoryPath();
    });

const state::Provider<std::shared_ptr<ImageProcessor>> imageProcessorProvider =
    state::provider<std::shared_ptr<ImageProcessor>>("imageProcessorProvider", [](state::Ref &) {
        return std::shared_ptr<ImageProcessor>(std::make_shared<ImagePackageProcessor>());
    });

const state::Provider<std::shared_ptr<PhotoPicker>> photoPickerProvider =
    state::provider<std::shared_ptr<PhotoPicker>>("photoPickerProvider", [](state::Ref &ref) {
        return std::shared_ptr<PhotoPicker>(
            std::make_shared<ImagePickerSource>(ref.watch(systemFacilitiesProvider).newImagePicker()));
    });

const state::Provider<std::shared_ptr<PhotoSharer>> photoSharerProvider =
    state::provider<std::shared_ptr<PhotoSharer>>("photoSharerProvider", [](state::Ref &ref) {
        return std::shared_ptr<PhotoSharer>(
            std::make_shared<SystemPhotoSharer>(ref.watch(systemFacilitiesProvider).share));
    });

const state::Provider<std::shared_ptr<TextSharer>> textSharerProvider =
    state::provider<std::shared_ptr<TextSharer>>("textSharerProvider", [](state::Ref &ref) {
        return std::shared_ptr<TextSharer>(
            std::make_shared<SystemTextSharer>(ref.watch(systemFacilitiesProvider).share));
    });

// A change of remote files leads to a new service, while one obtained earlier keeps those it was
// built with. Take the service from the provider at each use rather than holding on to it across a
// change of account.
const state::Provider<std::shared_ptr<PhotoService>> photoServiceProvider =
    state::provider<std::shared_ptr<PhotoService>>("photoServiceProvider", [](state::Ref &ref) {
        return std::make_shared<PhotoService>(ref.watch(photoRepositoryProvider), ref.watch(photoStoreProvider),
                                              ref.watch(imageProcessorProvider), ref.watch(remoteFilesProvider));
    });

// Takes neither the repository nor the remote files, so signing in or out does not replace it.
const state::Provider<std::shared_ptr<SettingPictures>> settingPicturesProvider =
    state::provider<std::shared_ptr<SettingPictures>>("settingPicturesProvider", [](state::Ref &ref) {
        return std::make_shared<SettingPictures>(ref.watch(photoPickerProvider), ref.watch(imageProcessorProvider),
                                                 ref.watch(photoStoreProvider));
    });

const state::NotifierProvider<PhotoFilesVersionNotifier> photoFilesVersionProvider =
    state::notifierProvider<PhotoFilesVersionNotifier>("photoFilesVersionProvider");

// The value carries nothing; the work is done by the listener set up during the build. When the
// remote files change, the old build is disposed, which stops its downloader, and the new one
// starts with its own.
const state::Provider<std::monostate> photoDownloadProvider =
    state::provider<std::monostate>("photoDownloadProvider", [](state::Ref &ref) {
        const std::shared_ptr<RemoteFiles> remote = ref.watch(remoteFilesProvider);
        if (!remote)
            return std::monostate();
        auto downloader = std::make_shared<PhotoDownloader>(ref.watch(photoStoreProvider), remote);
        // A fetch that lands after the account signed out would leave its file behind.
        ref.onDispose([downloader] { downloader->stop(); });
        // The listener below gets this pointer only weakly. A strong one, held by a listener that
        // the ref itself registered, could keep the ref alive through itself.
        std::shared_ptr<state::Ref> self = ref.shared_from_this();
        ref.listen(
            photosProvider,
            [downloader, weak = std::weak_ptr<state::Ref>(self)](const state::AsyncValue<QList<DayPhoto>> &photos) {
                // The strong pointer made here goes on to the task, so the ref exists until that
                // fetch ends; whether it still counts is a separate question, which download asks
                // through isCurrent.
                const std::shared_ptr<state::Ref> current = weak.lock();
                if (current && photos.latest())
                    launchTask(download(downloader, *photos.latest(), current));
            },
            state::Fire::immediately);
        return std::monostate();
    });

const state::Provider<std::shared_ptr<LocalImporter>> localImporterProvider =
    state::provider<std::shared_ptr<LocalImporter>>(
        "localImporterProvider", [](state::Ref &ref) -> std::shared_ptr<LocalImporter> {
            if (!ref.watch(signedInUserIdProvider))
                return nullptr;
            // Reading a file that is not there would make it, for a user who never worked here.
            const std::shared_ptr<LocalDatabase> database = ref.watch(databaseProvider);
            // For a database that is not on disk, local is nullopt and no local repository is made
            // at all. The account's side is filled in either way.
            return std::make_shared<LocalImporter>(LocalImporter::Parts{
                .local = database->isOnDisk() ? std::optional(localRepositoriesOver(database)) : std::nullopt,
                .account = {.events = ref.watch(eventRepositoryProvider),
                            .themes = ref.watch(themeRepositoryProvider),
                            .notes = ref.watch(noteRepositoryProvider),
                            .photos = ref.watch(photoRepositoryProvider)},
                .store = ref.watch(photoStoreProvider),
                .processor = ref.watch(imageProcessorProvider),
                .remoteFiles = ref.watch(remoteFilesProvider),
            });
        });

} // namespace velto
