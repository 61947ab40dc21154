#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velto {

// Writes `bytes` into a new file "<folder>/velto_paste_<µs since the epoch>.img" that nobody
// else can read, made anew (never an existing file or a link planted under that name: a name
// taken is tried again with a later stamp) and on disk before this returns. Blocking: for a
// worker thread. None when it could not be written; nothing is left behind then.
[[nodiscard]] std::optional<QString> writePasteFile(const QString &folder, const QByteArray &bytes);

} // namespace velto
