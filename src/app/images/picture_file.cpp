/*
 * Turns a photo's name into a path, and opens and reads picture files within the size limit.
 * photoFilePath() vets the name and the path without opening anything. openPictureFile() checks
 * the descriptor it has opened, not the path, so the file that was checked is the one
 * readPictureFile() then reads.
 */
#include "picture_file.h"

#include "base/file_error.h"
#include "image_format_error.h"
#include "models/photo_file_name.h"
#include "picture_limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

std::optional<QString> photoFilePath(const QString &directory, const QString &name)
{
    if (!isPhotoFileName(name))
        return std::nullopt;
    QString path = QDir(directory).filePath(name);
    // True for a dangling link too; a name with no file behind it still gives a path.
    if (QFileInfo(path).isSymLink())
        return std::nullopt;
    return path;
}

std::optional<QString> photoFilePath(const std::optional<QString> &directory, const std::optional<QString> &name)
{
    if (!directory || !name)
        return std::nullopt;
    return photoFilePath(*directory, *name);
}

void openPictureFile(QFile &file, const QString &path)
{
    // Not blocking: opening a pipe for reading would wait for a writer that may never come.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // Copied at once, since later calls may change errno.
        const int error = errno;
        throw FileError(path, error == ENOENT ? u"the file does not exist"_s : qt_error_string(error));
    }
    struct stat status = {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // A file of exactly 268,435,456 bytes still passes.
    if (!regular || status.st_size > kMaxPictureFileBytes) {
        ::close(descriptor);
        throw ImageFormatError(regular ? u"the file is larger than any picture read"_s : u"not a regular file"_s);
    }
    // On success AutoCloseHandle leaves closing the descriptor to the file.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw FileError(path, file.errorString());
    }
}

QByteArray readPictureFile(const QString &path)
{
    QFile file;
    openPictureFile(file, path);
    // Bounded again: the file may have grown since it was opened.
    QByteArray bytes = file.read(std::min(file.size(), kMaxPictureFileBytes));
    // An empty result may be an empty file or a failed read; only error() tells them apart.
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

} // namespace velto
