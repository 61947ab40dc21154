#pragma once

#include "micro_date_time.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velto {

// Visibility of photos and memos: plain text, "private" (the default) or "everyone".
namespace ContentVisibility {
inline const QString private_ = QStringLiteral("private");
inline const QString everyone = QStringLiteral("everyone");
// The hint line under the photo visibility choice.
[[nodiscard]] QString description(const QString &visibility);
} // namespace ContentVisibility

// A photo filed under a day, optionally linked to an entry. Matched by id.
struct DayPhoto {
    QString id;
    QDate day; // the day it is filed under
    QString fileName;
    MicroDateTime createdAt; // to the microsecond: photos added together differ by one
    std::optional<QDateTime> takenAt;
    std::optional<QString> eventId;
    QString visibility = ContentVisibility::private_;

    friend bool operator==(const DayPhoto &, const DayPhoto &) = default;
};

// At most this many photos are added to one entry (linking stored photos may pass it)…
inline constexpr int kPhotosPerEvent = 4;
// …and at most this many are kept in one account.
inline constexpr int kPhotosPerAccount = 1500;

// The one memo of a day. Matched by the day key of `day`.
struct DayNote {
    QDate day;
    QString text;
    QDateTime updatedAt;
    QString visibility = ContentVisibility::private_;
};

// The longest memo text kept, in UTF-16 code units.
inline constexpr qsizetype kNoteTextLimit = 500;

// A memo's text as stored: trimmed and cut to the limit, never splitting a surrogate pair.
// Empty means the day's memo is to be removed.
[[nodiscard]] QString noteTextForSaving(const QString &text);

// "YYYY-MM-DD" of the date as the date-time reads it; the year has at least four digits.
[[nodiscard]] QString dayKey(const QDateTime &dateTime);
[[nodiscard]] QString dayKey(const QDate &date);

// The date of a day key. Out-of-range numbers roll over ("2026-02-30" is 2 March).
// Throws std::invalid_argument for a piece that is not a number and std::out_of_range for
// fewer than three pieces.
[[nodiscard]] QDate parseDayKey(const QString &key);

} // namespace velto
