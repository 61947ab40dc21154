#pragma once

#include "preference_document.h"

#include <QString>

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

    explicit PreferenceFile(QString path);

    [[nodiscard]] Snapshot read() const;

    // Writes the whole document at once, readable by its owner alone (see writePrivateFile).
    [[nodiscard]] bool write(const PreferenceDocument &values) const;

    // Renames the file to "<name>.broken" (or "<name>.broken-2", ...), so that a file we could not
    // understand survives for its user while the program goes on saving.
    [[nodiscard]] bool moveAside() const;

private:
    QString m_path;
};

} // namespace velto
