/*
 * Sweeps picture files that nothing needs out of the photo folder, at the first build and at each
 * sign-out. The build watches the signed-in user and posts a sweep, which gathers the names still
 * needed, from the device's rows, the account's photos and the stored settings, and hands them to
 * the photo store. Each build has a number, and a sweep that finds a newer one after its waits
 * removes nothing. A failure while gathering also ends the sweep before any removal.
 */
#include "photo_folder_upkeep.h"

#include "base/task_launcher.h"
#include "models/photo_file_name.h"
#include "photo_providers.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "repositories/local_photo_repository.h"
#include "services/prefs/settings_pictures.h"

#include <QLoggingCategory>
#include <QSet>

#include <utility>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(upkeepLog, "velto.photos.upkeep")

void addFilesOf(QSet<QString> &needed, const QList<DayPhoto> &photos)
{
    for (const DayPhoto &photo : photos) {
        needed.insert(photo.fileName);
        // The thumbnail is a file of its own whose name is derived from the photo's, so it has to
        // be listed too or it would count as a stray.
        needed.insert(thumbFileName(photo.fileName));
    }
}

} // namespace

int PhotoFolderUpkeep::build(state::Ref &ref)
{
    std::optional<QString> userId = ref.watch(signedInUserIdProvider);
    const bool first = m_builds == 0;
    // Compared before m_userId takes the new value. Going from a user to none counts; signing in,
    // or going straight from one user to another, starts no sweep.
    const bool signedOut = m_userId && !userId;
    m_userId = std::move(userId);
    const quint64 build = ++m_builds;
    if (first || signedOut) {
        std::optional<QDateTime> writtenBefore;
        // With strayAge at 10 minutes this subtracts 600 seconds: a start at 12:00 spares files
        // written after 11:50. A sign-out leaves the limit empty, so age spares nothing then.
        if (first)
            writtenBefore = QDateTime::currentDateTimeUtc().addSecs(-std::chrono::seconds(strayAge).count());
        // After the build: the sweep reads providers of its own.
        ref.scheduler().post([this, alive = alive(), writtenBefore, build] {
            if (alive)
                launchTask(sweep(writtenBefore, build));
        });
    }
    // The count so far, so that a rebuild does not set the state back to 0.
    return m_sweeps;
}

QCoro::Task<> PhotoFolderUpkeep::sweep(std::optional<QDateTime> writtenBefore, quint64 build)
{
    const state::AliveToken alive = this->alive();
    const std::shared_ptr<PhotoStore> store = container().read(photoStoreProvider);
    const std::shared_ptr<LocalDatabase> database = container().read(databaseProvider);
    const bool signedIn = m_userId.has_value();
    QSet<QString> needed;
    try {
        // A device that never kept anything has no file to open, and gets none made here.
        if (database->isOnDisk()) {
            LocalPhotoRepository local(database);
            addFilesOf(needed, co_await local.readAll());
        }
        // After a sign-out signedIn is false, so the account's files are not added and count as
        // strays. The build number is checked first because the wait for the local rows may have
        // let the user change.
        if (signedIn && alive && build == m_builds)
            addFilesOf(needed, co_await container().future(photosProvider));
        // The start's sweep, whose age rule spares a picture whose setting is being saved now.
        StrayKinds kinds = StrayKinds::dayPhotos;
        // Setting pictures are included only once their names have been read; until then they are
        // outside the sweep, as they are for a sign-out.
        if (writtenBefore) {
            const std::optional<QSet<QString>> pictures = co_await storedSettingsPictures();
            if (pictures) {
                needed.unite(*pictures);
                kinds = StrayKinds::dayPhotosAndSettings;
            } else {
                qCWarning(upkeepLog, "the settings' pictures were left as they are: the preferences cannot be read");
            }
        }
        // Another user came or went meanwhile: their own sweep, if any, decides.
        if (!alive || build != m_builds)
            co_return;
        const QStringList removed = co_await store->removeStrays(std::move(needed), writtenBefore, kinds);
        if (!removed.isEmpty())
            qCInfo(upkeepLog, "%lld picture files nothing needs were removed", qlonglong(removed.size()));
    } catch (const state::OutdatedComputation &) {
        // The program is ending.
        co_return;
    } catch (const std::exception &failure) {
        qCWarning(upkeepLog, "the photo folder was left as it is: %s", failure.what());
        co_return;
    }
    // Checked again because the notifier may have gone while the store was removing files.
    if (alive)
        setState(++m_sweeps);
}

const state::NotifierProvider<PhotoFolderUpkeep> photoFolderUpkeepProvider =
    state::notifierProvider<PhotoFolderUpkeep>("photoFolderUpkeepProvider");

} // namespace velto
