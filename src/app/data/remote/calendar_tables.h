#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// A backend table and the columns that identify its rows; the change stream merges by them.
struct TableKey {
    QString table;
    QStringList keyColumns;
};

// The four data tables. Every key starts with user_id: ids are chosen by the program (the
// default themes share theirs), so only the owner tells two rows apart.
namespace CalendarTables {
inline const TableKey events{QStringLiteral("events"), {QStringLiteral("user_id"), QStringLiteral("id")}};
inline const TableKey eventThemes{QStringLiteral("event_themes"), {QStringLiteral("user_id"), QStringLiteral("id")}};
inline const TableKey dayPhotos{QStringLiteral("day_photos"), {QStringLiteral("user_id"), QStringLiteral("id")}};
inline const TableKey dayNotes{QStringLiteral("day_notes"), {QStringLiteral("user_id"), QStringLiteral("day")}};
} // namespace CalendarTables

} // namespace velto
