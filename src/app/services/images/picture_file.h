#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Opening a picture file the user picked, refused before anything is read when it cannot be one.
namespace velto {

// Opens `file` on `path` for reading. Raises FileError when there is no such file or it cannot be
// opened, and ImageFormatError for anything but a regular file (a pipe or a device would block
// or never end) and for a file larger than kMaxPictureFileBytes.
void openPictureFile(QFile &file, const QString &path);

// The whole picture file, opened as above. Raises FileError when reading fails.
[[nodiscard]] QByteArray readPictureFile(const QString &path);

} // namespace velto
