#pragma once

#include <QString>

#include <optional>

namespace velto::backend {

// The moment, in milliseconds since the epoch, of a time stamp with a zone as the server writes
// them ("2025-03-05T09:00:00.5+00:00", "…Z"); none for a stamp that is no valid time or has no
// zone: its text order is its time order, and reading it in local time would bend that order
// around daylight-saving changes. The result is QDateTime::fromString's with Qt::ISODateWithMs;
// the server's usual shape is read here by hand, for a list of thousands of rows reads one stamp a
// row.
[[nodiscard]] std::optional<qint64> momentOf(const QString &text);

} // namespace velto::backend
