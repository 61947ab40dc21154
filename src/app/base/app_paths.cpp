/*
 * Gives out the data folder, preferring a process-wide override. A mutex guards that text, so
 * reading and replacing it from different threads do not collide.
 */
#include "app_paths.h"

#include <QMutex>
#include <QStandardPaths>

namespace velto {

namespace {
QMutex folderMutex;
QString overriddenFolder;
} // namespace

QString appDataFolder()
{
    const QMutexLocker lock(&folderMutex);
    if (!overriddenFolder.isEmpty())
        return overriddenFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setAppDataFolder(const QString &folder)
{
    const QMutexLocker lock(&folderMutex);
    overriddenFolder = folder;
}

} // namespace velto
