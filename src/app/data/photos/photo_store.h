#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// Which of the program's files a sweep of the photo folder may take for strays.
enum class StrayKinds {
    dayPhotos,            // the day photos' files, photos and thumbnails
    dayPhotosAndSettings, // those and the pictures chosen in the settings
};

// The picture files kept on this device, in one folder, by file name. A name that is not of a
// form the program writes (isPhotoFileName) is never read, written or deleted: it reads as a
// missing file. File-system failures reach the caller unchanged, as FileError.
class PhotoStore
{
public:
    virtual ~PhotoStore() = default;

    // Writes the bytes under a new photo file name, flushed to disk, and gives the name.
    [[nodiscard]] virtual QCoro::Task<QString> writeBytes(QByteArray bytes) = 0;
    // Writes the bytes under `name`, replacing a file of that name, flushed to disk.
    [[nodiscard]] virtual QCoro::Task<> writeNamed(QString name, QByteArray bytes) = 0;
    // None when there is no such file.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> read(QString name) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> exists(QString name) = 0;
    // A missing file is no failure.
    [[nodiscard]] virtual QCoro::Task<> delete_(QString name) = 0;
    // The folder's full path; the folder exists once this has answered.
    [[nodiscard]] virtual QCoro::Task<QString> directoryPath() = 0;
    // Removes the files of `kinds` that `needed` does not name, and what torn writes left, when
    // they were last written before `writtenBefore`, or at any time with none. Gives the names of
    // the files removed.
    [[nodiscard]] virtual QCoro::Task<QStringList>
    removeStrays(QSet<QString> needed, std::optional<QDateTime> writtenBefore, StrayKinds kinds) = 0;
};

} // namespace velto
