/*
 * Converts events to bound parameters and rows back to events. Parameters count from 1 and columns
 * from 0, so the title is ?2 when written and column 1 when read. Times are stored as whole
 * seconds since the epoch, flags as 0 or 1, and empty optionals as NULL. Both directions rely on
 * the same field order, so a new column has to be added to both and to the SQL that uses them.
 */
#include "raw_event_row.h"

#include "raw_connection.h"

#include <sqlite3.h>

namespace velto::bench {

namespace {

int bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    // This buffer is gone when the function returns, so SQLITE_TRANSIENT makes sqlite take its own
    // copy. A null QString is bound as empty text, not as NULL, which the NOT NULL columns need.
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bindText(sqlite3_stmt *statement, int index, const std::optional<QString> &text)
{
    return text ? bindText(statement, index, *text) : sqlite3_bind_null(statement, index);
}

int bindTime(sqlite3_stmt *statement, int index, const QDateTime &time)
{
    // Fractions of a second are lost: 12:00:00.700 reads back as 12:00:00.
    return sqlite3_bind_int64(statement, index, time.toSecsSinceEpoch());
}

int bindTime(sqlite3_stmt *statement, int index, const std::optional<QDateTime> &time)
{
    return time ? bindTime(statement, index, *time) : sqlite3_bind_null(statement, index);
}

bool isNull(sqlite3_stmt *statement, int column)
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

QString text(sqlite3_stmt *statement, int column)
{
    // The text is fetched before its length, since fetching may convert the value to UTF-8. The
    // pointer holds only until the statement moves on, so fromUtf8 copies it.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}

std::optional<QString> optionalText(sqlite3_stmt *statement, int column)
{
    return isNull(statement, column) ? std::nullopt : std::optional(text(statement, column));
}

QDateTime time(sqlite3_stmt *statement, int column)
{
    // The instant survives but the zone does not: each time comes back as local time.
    return QDateTime::fromSecsSinceEpoch(sqlite3_column_int64(statement, column), Qt::LocalTime);
}

std::optional<QDateTime> optionalTime(sqlite3_stmt *statement, int column)
{
    return isNull(statement, column) ? std::nullopt : std::optional(time(statement, column));
}

} // namespace

void bindEvent(RawConnection &connection, sqlite3_stmt *statement, const Event &event, int columns)
{
    // Fields past `columns` yield SQLITE_OK without a bind call. With 7, for the version-1 insert,
    // everything from ?8 on is skipped; with 12, all are bound.
    const int results[] = {
        bindText(statement, 1, event.id),
        bindText(statement, 2, event.title),
        bindTime(statement, 3, event.startAt),
        bindTime(statement, 4, event.endAt),
        sqlite3_bind_int64(statement, 5, event.allDay ? 1 : 0),
        bindText(statement, 6, event.memo),
        bindText(statement, 7, event.visibility.name()),
        columns > 7 ? bindText(statement, 8, event.themeId) : SQLITE_OK,
        columns > 8 ? sqlite3_bind_int64(statement, 9, event.done ? 1 : 0) : SQLITE_OK,
        columns > 9 ? bindText(statement, 10, event.seriesId) : SQLITE_OK,
        columns > 10 ? bindTime(statement, 11, event.startedAt) : SQLITE_OK,
        columns > 11 ? bindTime(statement, 12, event.endedAt) : SQLITE_OK,
    };
    // The first failed bind throws here, before the caller gets to run the statement.
    for (const int result : results)
        connection.check(result);
}

Event readEvent(sqlite3_stmt *statement)
{
    // NULL has to be tested for the optional fields, because sqlite would otherwise read it as 0
    // or as empty text.
    return Event{
        .id = text(statement, 0),
        .title = text(statement, 1),
        .startAt = time(statement, 2),
        .endAt = time(statement, 3),
        .allDay = sqlite3_column_int64(statement, 4) != 0,
        .memo = text(statement, 5),
        .visibility = EventVisibility::fromName(text(statement, 6)),
        .themeId = optionalText(statement, 7),
        .done = sqlite3_column_int64(statement, 8) != 0,
        .seriesId = optionalText(statement, 9),
        .startedAt = optionalTime(statement, 10),
        .endedAt = optionalTime(statement, 11),
    };
}

} // namespace velto::bench
