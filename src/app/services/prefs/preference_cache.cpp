#include "preference_cache.h"

#include <QDir>

#include <utility>

namespace velto {

using State = PreferenceFile::State;

PreferenceCache::Entry &PreferenceCache::entry(const QString &path)
{
    const QString key = QDir::cleanPath(QDir().absoluteFilePath(path));
    auto found = m_files.find(key);
    if (found == m_files.end()) {
        PreferenceFile file(key);
        PreferenceFile::Snapshot snapshot = file.read();
        found = m_files.emplace(key, Entry{std::move(file), std::move(snapshot)}).first;
    } else if (found->second.snapshot.state == State::unreadable) {
        found->second.snapshot = found->second.file.read();
    }
    return found->second;
}

const PreferenceFile::Snapshot &PreferenceCache::known(const QString &path)
{
    return entry(path).snapshot;
}

bool PreferenceCache::change(const QString &path, const Edit &edit)
{
    Entry &cached = entry(path);
    std::optional<PreferenceFile::Snapshot> saved = cached.file.update(edit);
    if (!saved)
        return false;
    cached.snapshot = std::move(*saved);
    return true;
}

} // namespace velto
