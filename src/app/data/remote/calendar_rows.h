#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "models/micro_date_time.h"

#include <QJsonObject>
#include <QList>

namespace velto {

// The rows of the backend tables events, event_themes, day_photos and day_notes. Rows written
// here never carry user_id: the table adds the signed-in user's. Reading a row whose required
// key is missing or mistyped, or whose day or time cannot be read, throws (RowFormatError,
// std::invalid_argument or std::out_of_range).

// `builtAt` goes into updated_at.
[[nodiscard]] QJsonObject eventToRow(const Event &event,
                                     const MicroDateTime &builtAt = MicroDateTime::currentDateTimeUtc());
[[nodiscard]] Event eventFromRow(const QJsonObject &row);

// `builtAt` goes into updated_at.
[[nodiscard]] QJsonObject themeToRow(const EventTheme &theme,
                                     const MicroDateTime &builtAt = MicroDateTime::currentDateTimeUtc());
[[nodiscard]] EventTheme themeFromRow(const QJsonObject &row);

[[nodiscard]] QJsonObject photoToRow(const DayPhoto &photo);
[[nodiscard]] DayPhoto photoFromRow(const QJsonObject &row);

[[nodiscard]] QJsonObject noteToRow(const DayNote &note);
[[nodiscard]] DayNote noteFromRow(const QJsonObject &row);

// Every row of a delivered list read with `fromRow`; one row that cannot be read fails the list.
template <typename Record>
[[nodiscard]] QList<Record> recordsFromRows(const QList<QJsonObject> &rows, Record (*fromRow)(const QJsonObject &))
{
    QList<Record> records;
    records.reserve(rows.size());
    for (const QJsonObject &row : rows)
        records.append(fromRow(row));
    return records;
}

} // namespace velto
