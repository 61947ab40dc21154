/*
 * Keeps each object's bytes in a temporary folder, which is removed with this object. stage writes
 * beside the final file; the caller then calls publish to put it in place or discard to drop it,
 * and until publish read still gives the old bytes.
 */
#include "object_files.h"

#include <QFile>
#include <QUuid>

namespace velto::gateway {

using namespace Qt::StringLiterals;

namespace {

const QString stagedSuffix = u".staged"_s;

} // namespace

ObjectFiles::ObjectFiles() : m_folder(QDir::tempPath() + u"/velto-localbase-objects.XXXXXX"_s) {}

bool ObjectFiles::stage(const QString &id, const QByteArray &bytes)
{
    QFile file(path(id) + stagedSuffix);
    // Flushing brings out write errors that buffering would hide, such as a full disk.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

void ObjectFiles::publish(const QString &id)
{
    // QFile::rename does not overwrite, so the old file must go first.
    QFile::remove(path(id));
    QFile::rename(path(id) + stagedSuffix, path(id));
}

void ObjectFiles::discard(const QString &id)
{
    QFile::remove(path(id) + stagedSuffix);
}

std::optional<QByteArray> ObjectFiles::read(const QString &id) const
{
    QFile file(path(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

void ObjectFiles::remove(const QString &id)
{
    QFile::remove(path(id));
}

QString ObjectFiles::path(const QString &id) const
{
    // Ids come from the database; anything but a UUID never becomes a path.
    return QUuid::fromString(id).isNull() ? QString() : m_folder.filePath(id);
}

} // namespace velto::gateway
