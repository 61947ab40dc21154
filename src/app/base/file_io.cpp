/*
 * Reads a file in one go, keeping absence apart from failure.
 */
#include "file_io.h"

#include "file_error.h"

#include <QFile>

namespace velto {

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll() returns only bytes, so a read cut short shows up here alone.
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

} // namespace velto
