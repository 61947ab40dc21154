#pragma once

#include <QString>

#include <stdexcept>

namespace velto {

// A file-system failure (a full disk, a locked or unreadable file): which file, and what the
// system said. It reaches callers unchanged; the screens decide what to show.
class FileError : public std::runtime_error
{
public:
    FileError(const QString &path, const QString &reason);
};

} // namespace velto
