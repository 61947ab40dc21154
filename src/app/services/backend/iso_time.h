#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace velto::backend {

// A moment as the backend keeps it: UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ".
[[nodiscard]] QString utcStamp(const QDateTime &moment);

// An ISO-8601 date and time from the backend, in local time. A zone designator is honoured; a
// text without one is taken as local time already. None when the text is no such date and time.
[[nodiscard]] std::optional<QDateTime> localMomentOf(const QString &text);

} // namespace velto::backend
