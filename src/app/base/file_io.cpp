#include "file_io.h"

#include "file_error.h"

#include <QFile>
#include <QSaveFile>

namespace velto {

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(path, reason);
    }
    // Syncs to disk before the rename.
    if (!file.commit())
        throw FileError(path, file.errorString());
}

void removeFileIfPresent(const QString &path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw FileError(path, file.errorString());
}

} // namespace velto
