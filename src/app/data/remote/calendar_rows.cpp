/*
 * Turns events, themes, photos and notes into JSON rows for the backend tables and builds them
 * again from delivered rows. Each kind has a writer and a reader that must agree on column names
 * and on the time encoding of each column. Writers name the same columns for each record, with
 * null for an absent optional. Readers go through row_fields for presence and type and through
 * wire_time for times, so one unreadable field makes the whole record throw.
 */
#include "calendar_rows.h"

#include "row_fields.h"
#include "wire_time.h"

#include <QJsonValue>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using namespace row_fields;

// What a row without its stamp reads as: 1970-01-01 00:00:00 UTC.
MicroDateTime epoch()
{
    // Local time, because the parsers whose place this fills also return local time.
    return MicroDateTime::fromMicrosecondsSinceEpoch(0, Qt::LocalTime);
}

// Null keeps the key in the object; an undefined value would make QJsonObject drop it.
QJsonValue orNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The wall clock has no fraction, so 09:00:30.750 is sent as 09:00:30.
QJsonValue wallClockOrNull(const std::optional<QDateTime> &time)
{
    return time ? QJsonValue(wallClock(*time)) : QJsonValue(QJsonValue::Null);
}

} // namespace

// The event's own times go out without a zone, while updated_at is a UTC moment. eventFromRow does
// not read updated_at back.
QJsonObject eventToRow(const Event &event, const MicroDateTime &builtAt)
{
    return {
        {u"id"_s, event.id},
        {u"title"_s, event.title},
        {u"start_at"_s, wallClock(event.startAt)},
        {u"end_at"_s, wallClock(event.endAt)},
        {u"all_day"_s, event.allDay},
        {u"memo"_s, event.memo},
        {u"visibility"_s, event.visibility.name()},
        {u"theme_id"_s, orNull(event.themeId)},
        {u"done"_s, event.done},
        {u"series_id"_s, orNull(event.seriesId)},
        {u"started_at"_s, wallClockOrNull(event.startedAt)},
        {u"ended_at"_s, wallClockOrNull(event.endedAt)},
        {u"updated_at"_s, utcStamp(builtAt)},
    };
}

// Only id, title, start_at and end_at must be present. The fallbacks cover a missing or null key,
// not a mistyped one: "done" holding the text "true" throws instead of reading as false.
Event eventFromRow(const QJsonObject &row)
{
    return Event{
        .id = requiredText(row, u"id"_s),
        .title = requiredText(row, u"title"_s),
        .startAt = parseWallClock(requiredText(row, u"start_at"_s)),
        .endAt = parseWallClock(requiredText(row, u"end_at"_s)),
        .allDay = flagOr(row, u"all_day"_s, false),
        .memo = textOr(row, u"memo"_s, QString()),
        // An unknown or missing name reads as busy-only.
        .visibility = EventVisibility::fromName(textOr(row, u"visibility"_s, QString())),
        .themeId = optionalText(row, u"theme_id"_s),
        .done = flagOr(row, u"done"_s, false),
        .seriesId = optionalText(row, u"series_id"_s),
        .startedAt = optionalWallClock(row, u"started_at"_s),
        .endedAt = optionalWallClock(row, u"ended_at"_s),
    };
}

QJsonObject themeToRow(const EventTheme &theme, const MicroDateTime &builtAt)
{
    return {
        {u"id"_s, theme.id},
        {u"name"_s, theme.name},
        // Unsigned: opaque colours lie above 2^31.
        {u"color_value"_s, static_cast<qint64>(theme.colorValue)},
        {u"sort_order"_s, theme.sortOrder},
        {u"updated_at"_s, utcStamp(builtAt)},
    };
}

// The number is read as 64 bits and then narrowed. 4281558681 (0xFF336699) fits quint32 unchanged,
// but a value outside 0 to 2^32 - 1 would wrap.
EventTheme themeFromRow(const QJsonObject &row)
{
    return EventTheme{
        .id = requiredText(row, u"id"_s),
        .name = requiredText(row, u"name"_s),
        .colorValue = static_cast<quint32>(requiredWholeNumber(row, u"color_value"_s)),
        .sortOrder = static_cast<int>(wholeNumberOr(row, u"sort_order"_s, 0)),
    };
}

// created_at carries the photo's own stamp, unlike events and themes, which are stamped when the
// row is built.
QJsonObject photoToRow(const DayPhoto &photo)
{
    return {
        {u"id"_s, photo.id},
        {u"day"_s, dayKey(photo.day)},
        {u"file_name"_s, photo.fileName},
        {u"taken_at"_s, wallClockOrNull(photo.takenAt)},
        {u"event_id"_s, orNull(photo.eventId)},
        {u"visibility"_s, photo.visibility},
        {u"created_at"_s, utcStamp(photo.createdAt)},
    };
}

DayPhoto photoFromRow(const QJsonObject &row)
{
    // Read ahead because its presence picks the branch below: a missing stamp falls back to the
    // epoch, while a text that cannot be parsed still throws.
    const std::optional<QString> createdAt = optionalText(row, u"created_at"_s);
    return DayPhoto{
        .id = requiredText(row, u"id"_s),
        .day = parseDayKey(requiredText(row, u"day"_s)),
        .fileName = requiredText(row, u"file_name"_s),
        // The server writes the stamp in UTC; its zone designator is not read.
        .createdAt = createdAt ? parseUtcWallClock(*createdAt) : epoch(),
        .takenAt = optionalWallClock(row, u"taken_at"_s),
        .eventId = optionalText(row, u"event_id"_s),
        .visibility = textOr(row, u"visibility"_s, ContentVisibility::private_),
    };
}

QJsonObject noteToRow(const DayNote &note)
{
    return {
        {u"day"_s, dayKey(note.day)},
        {u"text"_s, note.text},
        {u"visibility"_s, note.visibility},
        {u"updated_at"_s, utcStamp(note.updatedAt)},
    };
}

// updated_at is read by parseMoment, which applies the zone designator: 09:00+09:00 and 00:00Z on
// the same day give the same moment. Only the QDateTime part is kept, so digits beyond the
// milliseconds are lost.
DayNote noteFromRow(const QJsonObject &row)
{
    const std::optional<QString> updatedAt = optionalText(row, u"updated_at"_s);
    return DayNote{
        .day = parseDayKey(requiredText(row, u"day"_s)),
        .text = textOr(row, u"text"_s, QString()),
        .updatedAt = (updatedAt ? parseMoment(*updatedAt) : epoch()).dateTime(),
        .visibility = textOr(row, u"visibility"_s, ContentVisibility::private_),
    };
}

} // namespace velto
