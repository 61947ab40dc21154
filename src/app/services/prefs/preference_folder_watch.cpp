/*
 * Passes each folder change on to the callback, adding a folder to the watcher once however many
 * files lie in it.
 */
#include "preference_folder_watch.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace velto {

PreferenceFolderWatch::PreferenceFolderWatch(std::function<void()> changed)
{
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher,
                     [changed = std::move(changed)] { changed(); });
}

void PreferenceFolderWatch::watchFolderOf(const QString &filePath)
{
    if (m_files.contains(filePath))
        return;
    const QString folder = QDir::cleanPath(QFileInfo(filePath).absolutePath());
    if (!m_folders.contains(folder)) {
        // A file is recorded only after its folder is watched, which leaves a failed attempt open
        // to the next call.
        if (!m_watcher.addPath(folder))
            return;
        m_folders.insert(folder);
    }
    m_files.insert(filePath);
}

} // namespace velto
