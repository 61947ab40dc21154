/*
 * Ties the general database to the program's own file: one folder function gives the path both for
 * opening and for the on-disk check, and an empty folder yields an empty path.
 */
#include "local_database.h"

#include <QDir>
#include <QFileInfo>

namespace velto {

namespace {

[[nodiscard]] std::function<QString()> fileIn(std::function<QString()> folder)
{
    return [folder = std::move(folder)] {
        const QString resolved = folder();
        return resolved.isEmpty() ? QString() : QDir(resolved).filePath(LocalDatabase::fileName);
    };
}

} // namespace

// The base is built first, so it takes a copy of `folder`; only m_path, built last, may move from
// it.
LocalDatabase::LocalDatabase(std::function<QString()> folder)
    : Database(DatabaseSetup{.path = fileIn(folder), .migrate = &LocalSchema::migrate}),
      m_path(fileIn(std::move(folder)))
{
}

bool LocalDatabase::isOnDisk() const
{
    const QString path = m_path();
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace velto
