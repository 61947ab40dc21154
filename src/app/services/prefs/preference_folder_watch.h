#pragma once

#include <QFileSystemWatcher>
#include <QSet>
#include <QString>

#include <functional>

namespace velto {

// Tells when something changes in the folder of a preference file, so that what another instance
// of the program saves is seen without looking at the file at every read. The folder is watched
// rather than the file: a save puts a new file in the old one's place. UI thread only.
class PreferenceFolderWatch
{
public:
    explicit PreferenceFolderWatch(std::function<void()> changed);

    // Watches the folder of the file from now on; one that does not exist yet is tried again at
    // the next call.
    void watchFolderOf(const QString &filePath);

private:
    QFileSystemWatcher m_watcher;
    QSet<QString> m_folders;
    // The files whose folder is watched, as the stores spell them: most calls end at this lookup.
    QSet<QString> m_files;
};

} // namespace velto
