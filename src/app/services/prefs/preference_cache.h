#pragma once

#include "preference_document.h"
#include "preference_file.h"

#include <QString>

#include <functional>
#include <unordered_map>

namespace velto {

// The preference files this process has read, each parsed once and then answered from memory, so
// a read costs a lookup however large the file has grown. The process keeps one, used on the
// preference worker thread alone, so every store over a file sees one document, whichever way its
// path is spelled. What another process writes to the file meanwhile is not seen; our next write
// replaces it.
class PreferenceCache
{
public:
    // Changes the document; false when it changed nothing.
    using Edit = std::function<bool(PreferenceDocument &)>;

    // The file as this process knows it: read at the first call, from memory after. A file that
    // could not be read is tried again at the next call.
    [[nodiscard]] const PreferenceFile::Snapshot &known(const QString &path);

    // Applies `edit` and saves the whole document. Memory takes the change only once the file holds
    // it, so after a failed save reads still answer what the file holds. A file that could not be
    // read is never replaced: it may hold settings we merely failed to see this time. A corrupt one
    // is moved aside before the first save.
    [[nodiscard]] bool change(const QString &path, const Edit &edit);

private:
    struct Entry {
        PreferenceFile file;
        PreferenceFile::Snapshot snapshot;
    };

    [[nodiscard]] Entry &entry(const QString &path);

    std::unordered_map<QString, Entry> m_files;
};

} // namespace velto
