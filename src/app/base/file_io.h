#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads and writes, blocking: for worker threads.
namespace velto {

// The file's bytes, or none when there is no file at `path`. Throws FileError when it exists but
// cannot be read.
[[nodiscard]] std::optional<QByteArray> readWholeFile(const QString &path);

// Writes the bytes under a temporary name beside `path`, flushes them to disk and renames the
// file over `path`, so that a torn write never shows up as the file. Throws FileError.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

// Removes the file; a missing file is no failure. Throws FileError when it stays.
void removeFileIfPresent(const QString &path);

} // namespace velto
