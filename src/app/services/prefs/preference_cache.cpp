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
    PreferenceFile::Snapshot &snapshot = cached.snapshot;
    if (snapshot.state == State::unreadable)
        return false;
    PreferenceDocument values = snapshot.values;
    if (!edit(values) && snapshot.state != State::corrupt)
        return true;
    if (snapshot.state == State::corrupt) {
        if (!cached.file.moveAside())
            return false;
        snapshot = {.state = State::missing};
    }
    if (!cached.file.write(values))
        return false;
    snapshot = {.state = State::loaded, .values = std::move(values)};
    return true;
}

} // namespace velto
