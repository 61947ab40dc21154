#pragma once

#include "preference_document.h"

#include <QString>

#include <functional>
#include <optional>

namespace velto {

// The preference file on disk. Only the preference worker thread touches it.
class PreferenceFile
{
public:
    enum class State {
        missing,    // nothing stored yet
        loaded,     // read and understood
        corrupt,    // read, but not a preference file
        unreadable, // there, but could not be read
    };

    struct Snapshot {
        State state = State::missing;
        // Empty unless loaded: every read of a broken file answers absent.
        PreferenceDocument values;
    };

    // Changes the document; false when it changed nothing.
    using Edit = std::function<bool(PreferenceDocument &)>;

    explicit PreferenceFile(QString path);

    [[nodiscard]] Snapshot read() const;

    // Reads the file anew, applies `edit` and writes the whole document at once, readable by its
    // owner alone, all under a lock that every instance of the program takes for this file
    // ("<name>.lock" beside it). So a save changes only what `edit` changes, whatever another
    // instance saved since this one last read the file. A file that could not be read is never
    // replaced: it may hold settings we merely failed to see this time. A corrupt one is moved
    // aside first. What the file holds afterwards; none when nothing could be saved.
    [[nodiscard]] std::optional<Snapshot> update(const Edit &edit) const;

private:
    // Renames the file to "<name>.broken" (or "<name>.broken-2", ...), so that a file we could not
    // understand survives for its user while the program goes on saving.
    [[nodiscard]] bool moveAside() const;

    QString m_path;
};

} // namespace velto
