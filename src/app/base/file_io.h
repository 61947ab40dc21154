#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads, blocking: for worker threads.
namespace velto {

// The file's bytes, or none when there is no file at `path`. Throws FileError when it exists but
// cannot be read.
[[nodiscard]] std::optional<QByteArray> readWholeFile(const QString &path);

} // namespace velto
