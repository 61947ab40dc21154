/*
 * Answers reads from snapshots of the files and refreshes a snapshot when the count of noted
 * changes has moved on since it was taken. Saves go through the file itself and leave their result
 * as the new snapshot.
 */
#include "preference_cache.h"

#include <QDir>

#include <utility>

namespace velto {

using State = PreferenceFile::State;

PreferenceCache::Entry &PreferenceCache::entry(const QString &path)
{
    // One absolute, cleaned spelling per file, so "a/../b.json" and "b.json" share an entry.
    const QString key = QDir::cleanPath(QDir().absoluteFilePath(path));
    auto found = m_files.find(key);
    if (found == m_files.end())
        found = m_files.emplace(key, Entry{.file = PreferenceFile(key)}).first;
    return found->second;
}

const PreferenceFile::Snapshot &PreferenceCache::known(const QString &path)
{
    Entry &cached = entry(path);
    // Counted before the read, so a change noted during it causes another read next time.
    const quint64 changes = m_changes.load(std::memory_order_relaxed);
    if (cached.takenAt != changes || cached.snapshot.state == State::unreadable) {
        cached.snapshot = cached.file.read();
        cached.takenAt = changes;
    }
    return cached.snapshot;
}

bool PreferenceCache::change(const QString &path, const Edit &edit)
{
    Entry &cached = entry(path);
    // Taken first: a change noted while the save runs may have come after its read of the file.
    const quint64 changes = m_changes.load(std::memory_order_relaxed);
    std::optional<PreferenceFile::Snapshot> saved = cached.file.update(edit);
    if (!saved)
        return false;
    cached.snapshot = std::move(*saved);
    cached.takenAt = changes;
    return true;
}

} // namespace velto
