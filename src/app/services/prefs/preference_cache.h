#pragma once

#include "preference_document.h"
#include "preference_file.h"

#include <QString>

#include <atomic>
#include <optional>
#include <unordered_map>

namespace velto {

// The preference files this process has read, each parsed once and then answered from memory, so
// a read costs a lookup however large the file has grown. The process keeps one, used on the
// preference worker thread alone (but for noteChange), so every store over a file sees one
// document, whichever way its path is spelled. What another instance of the program writes to the
// file is seen once the folder is noted as changed (the next read takes the file anew), and by
// this process's next write, which reads the file anew under the lock and keeps the other's keys.
class PreferenceCache
{
public:
    using Edit = PreferenceFile::Edit;

    // The file as this process knows it: read at the first call and after a noted change, from
    // memory otherwise. A file that could not be read is tried again at the next call.
    [[nodiscard]] const PreferenceFile::Snapshot &known(const QString &path);

    // Applies `edit` to the file as it is now and saves it (PreferenceFile::update). Memory takes
    // what the file then holds, and only once it holds it, so after a failed save reads still
    // answer what the file held before.
    [[nodiscard]] bool change(const QString &path, const Edit &edit);

    // Something in the folder of a known file changed, perhaps the file itself: each file is read
    // anew at its next read. Safe from any thread.
    void noteChange() { m_changes.fetch_add(1, std::memory_order_relaxed); }

private:
    struct Entry {
        PreferenceFile file;
        PreferenceFile::Snapshot snapshot;
        // The count of noted changes when the snapshot was taken; none before the first read.
        std::optional<quint64> takenAt;
    };

    [[nodiscard]] Entry &entry(const QString &path);

    std::unordered_map<QString, Entry> m_files;
    std::atomic<quint64> m_changes{0};
};

} // namespace velto
