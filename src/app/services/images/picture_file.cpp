/*
 * Opens a picture through a POSIX descriptor, so that its type and size are checked on the very
 * file that is then read and not on a path that may name another file a moment later.
 * readPictureFile goes through openPictureFile and reads from the QFile that owns the descriptor
 * by then.
 */
#include "picture_file.h"

#include "base/file_error.h"
#include "image_format_error.h"
#include "picture_limits.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {

void openPictureFile(QFile &file, const QString &path)
{
    // Not blocking: opening a pipe for reading would wait for a writer that may never come.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // Kept at once, since later calls may overwrite errno.
        const int error = errno;
        throw FileError(path, error == ENOENT ? QStringLiteral("the file does not exist")
                                              : QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat status {
    };
    // Until `file` takes the descriptor over, each refusal has to close it before raising.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw ImageFormatError(QStringLiteral("not a regular file"));
    }
    if (status.st_size > kMaxPictureFileBytes) {
        ::close(descriptor);
        throw ImageFormatError(QStringLiteral("the file is larger than any picture read"));
    }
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
    // A failed read also gives an empty or short array, so only the error state tells it from a
    // small file.
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

} // namespace velto
