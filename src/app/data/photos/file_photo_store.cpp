#include "file_photo_store.h"

#include "base/app_paths.h"
#include "base/file_error.h"
#include "base/file_io.h"
#include "base/worker_task.h"
#include "models/photo_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace velto {

namespace {

const QString kFolderName = QStringLiteral("photos");

[[nodiscard]] QString pathOrThrow(const QString &directory, const QString &name)
{
    std::optional<QString> path = photoFilePath(directory, name);
    if (!path)
        throw std::invalid_argument("not a photo file name of this program");
    return *path;
}

} // namespace

std::optional<QString> photoFilePath(const QString &directory, const QString &name)
{
    if (!isPhotoFileName(name))
        return std::nullopt;
    return QDir(directory).filePath(name);
}

const QString &FilePhotoStore::folder()
{
    if (!m_folder) {
        const QString path = QDir(appDataFolder()).filePath(kFolderName);
        if (!QFileInfo(path).isDir()) {
            if (!QDir().mkpath(path))
                throw FileError(path, QStringLiteral("the folder cannot be made"));
            // The pictures are the user's own: nobody else on the machine reads them.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        m_folder = path;
    }
    return *m_folder;
}

QCoro::Task<QString> FilePhotoStore::writeBytes(QByteArray bytes)
{
    QString name = newPhotoFileName();
    co_await writeNamed(name, std::move(bytes));
    co_return name;
}

QCoro::Task<> FilePhotoStore::writeNamed(QString name, QByteArray bytes)
{
    const QString path = pathOrThrow(folder(), name);
    auto write = [path, bytes = std::move(bytes)] { writeFileAtomically(path, bytes); };
    co_await onWorkerThread(std::move(write));
}

QCoro::Task<std::optional<QByteArray>> FilePhotoStore::read(QString name)
{
    const std::optional<QString> path = photoFilePath(folder(), name);
    if (!path)
        co_return std::nullopt;
    auto readFile = [path = *path] { return readWholeFile(path); };
    co_return co_await onWorkerThread(std::move(readFile));
}

QCoro::Task<bool> FilePhotoStore::exists(QString name)
{
    const std::optional<QString> path = photoFilePath(folder(), name);
    if (!path)
        co_return false;
    auto isFile = [path = *path] { return QFileInfo(path).isFile(); };
    co_return co_await onWorkerThread(std::move(isFile));
}

QCoro::Task<> FilePhotoStore::delete_(QString name)
{
    const std::optional<QString> path = photoFilePath(folder(), name);
    if (!path)
        co_return;
    auto remove = [path = *path] { removeFileIfPresent(path); };
    co_await onWorkerThread(std::move(remove));
}

QCoro::Task<QString> FilePhotoStore::directoryPath()
{
    co_return folder();
}

} // namespace velto
