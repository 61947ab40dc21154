#pragma once

#include "preference_document.h"
#include "preference_file.h"

#include <QString>

#include <unordered_map>

namespace velto {

// The preference files this process has read, each parsed once and then answered from memory, so
// a read costs a lookup however large the file has grown. The process keeps one, used on the
// preference worker thread alone, so every store over a file sees one document, whichever way its
// path is spelled. What another instance of the program writes to the file meanwhile is seen from
// this process's next write on, which reads the file anew and keeps the other's keys.
class PreferenceCache
{
public:
    using Edit = PreferenceFile::Edit;

    // The file as this process knows it: read at the first call, from memory after. A file that
    // could not be read is tried again at the next call.
    [[nodiscard]] const PreferenceFile::Snapshot &known(const QString &path);

    // Applies `edit` to the file as it is now and saves it (PreferenceFile::update). Memory takes
    // what the file then holds, and only once it holds it, so after a failed save reads still
    // answer what the file held before.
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
