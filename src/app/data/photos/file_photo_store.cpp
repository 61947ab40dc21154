/*
 * Keeps picture files in one local folder by running blocking PhotoFolder calls on worker threads.
 * Each operation first gets the shared folder on the calling side, then hands the worker a closure
 * that owns the folder pointer and its arguments. Names of a foreign form make a write throw,
 * while reading, looking up and deleting treat them as missing. The sweep lists the folder and
 * removes what the caller no longer needs.
 */
#include "file_photo_store.h"

#include "base/app_paths.h"
#include "base/worker_task.h"
#include "models/photo_file_name.h"
#include "photo_folder.h"

#include <QDir>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kFolderName = u"photos"_s;

void requireProgramName(const QString &name)
{
    if (!isPhotoFileName(name))
        throw std::invalid_argument("not a photo file name of this program");
}

// Whether the entry is something the folder no longer needs: a file of the kinds swept that
// nothing names, or what a torn write left.
[[nodiscard]] bool isStray(const QString &name, const QSet<QString> &needed, StrayKinds kinds)
{
    // What a torn write left is stray whatever `needed` and `kinds` say.
    if (PhotoFolder::tornWriteOf(name).has_value())
        return true;
    // Day photos are swept for either kind, settings pictures only on request; a file of any other
    // name stays.
    const bool swept =
        isDayPhotoFileName(name) || (kinds == StrayKinds::dayPhotosAndSettings && isSettingsPictureFileName(name));
    return swept && !needed.contains(name);
}

[[nodiscard]] QStringList removeStraysFrom(const PhotoFolder &folder, const QSet<QString> &needed,
                                           const std::optional<QDateTime> &writtenBefore, StrayKinds kinds)
{
    QStringList removed;
    for (const PhotoFolderEntry &entry : folder.entries()) {
        // An entry modified exactly at the limit stays. The limit also spares the recent temporary
        // file of a write still under way, whose rename would fail without it.
        if (!isStray(entry.name, needed, kinds) || (writtenBefore && entry.modified >= *writtenBefore))
            continue;
        // A failure here ends the sweep by exception; files removed before it stay removed.
        folder.remove(entry.name);
        removed.append(entry.name);
    }
    return removed;
}

} // namespace

FilePhotoStore::FilePhotoStore() = default;

FilePhotoStore::~FilePhotoStore() = default;

std::shared_ptr<const PhotoFolder> FilePhotoStore::folder()
{
    // There is no lock, so this must not run on several threads at once; the operations call it
    // before their work moves to a worker. When opening throws, the pointer stays empty and the
    // next call tries again.
    if (!m_folder)
        m_folder = std::make_shared<const PhotoFolder>(QDir(appDataFolder()).filePath(kFolderName));
    return m_folder;
}

QCoro::Task<QString> FilePhotoStore::writeBytes(QByteArray bytes)
{
    QString name = newPhotoFileName();
    co_await writeNamed(name, std::move(bytes));
    co_return name;
}

QCoro::Task<> FilePhotoStore::writeNamed(QString name, QByteArray bytes)
{
    requireProgramName(name);
    // The closure holds the folder itself rather than this store, so the descriptor stays open
    // until the worker is done.
    auto write = [folder = folder(), name = std::move(name), bytes = std::move(bytes)] { folder->write(name, bytes); };
    co_await onWorkerThread(std::move(write));
}

QCoro::Task<std::optional<QByteArray>> FilePhotoStore::read(QString name)
{
    // Opened before the name is checked, so a folder that cannot be opened is reported even for a
    // name that would read as missing.
    const std::shared_ptr<const PhotoFolder> opened = folder();
    if (!isPhotoFileName(name))
        co_return std::nullopt;
    auto readFile = [opened, name = std::move(name)] { return opened->read(name); };
    co_return co_await onWorkerThread(std::move(readFile));
}

QCoro::Task<bool> FilePhotoStore::exists(QString name)
{
    const std::shared_ptr<const PhotoFolder> opened = folder();
    if (!isPhotoFileName(name))
        co_return false;
    auto isFile = [opened, name = std::move(name)] { return opened->holdsFile(name); };
    co_return co_await onWorkerThread(std::move(isFile));
}

QCoro::Task<> FilePhotoStore::delete_(QString name)
{
    const std::shared_ptr<const PhotoFolder> opened = folder();
    if (!isPhotoFileName(name))
        co_return;
    auto remove = [opened, name = std::move(name)] { opened->remove(name); };
    co_await onWorkerThread(std::move(remove));
}

QCoro::Task<QString> FilePhotoStore::directoryPath()
{
    co_return folder()->path();
}

QCoro::Task<QStringList> FilePhotoStore::removeStrays(QSet<QString> needed, std::optional<QDateTime> writtenBefore,
                                                      StrayKinds kinds)
{
    auto sweep = [opened = folder(), needed = std::move(needed), writtenBefore = std::move(writtenBefore), kinds] {
        return removeStraysFrom(*opened, needed, writtenBefore, kinds);
    };
    co_return co_await onWorkerThread(std::move(sweep));
}

} // namespace velto
