#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

// Finding a kept photo's file, and opening a picture file the user picked, refused before
// anything is read when it cannot be one.
namespace velto {

// The path of `name` in the photo folder `directory`; none for a name of no form the program
// writes, or for a link of that name, which the views then show as missing. The one way from a
// name that a photo row or a stored setting gives to a file.
[[nodiscard]] std::optional<QString> photoFilePath(const QString &directory, const QString &name);
// The same while the folder or the name may not be known yet: none until both are.
[[nodiscard]] std::optional<QString> photoFilePath(const std::optional<QString> &directory,
                                                   const std::optional<QString> &name);

// Opens `file` on `path` for reading. Raises FileError when there is no such file or it cannot be
// opened, and ImageFormatError for anything but a regular file (a pipe or a device would block
// or never end) and for a file larger than kMaxPictureFileBytes.
void openPictureFile(QFile &file, const QString &path);

// The whole picture file, opened as above. Raises FileError when reading fails.
[[nodiscard]] QByteArray readPictureFile(const QString &path);

} // namespace velto
