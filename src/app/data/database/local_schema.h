#pragma once

#include <QString>

namespace velto {

class Connection;

// The tables of the local file and the steps that bring a file of any older version to the
// current one.
namespace LocalSchema {

inline constexpr int version = 8;

inline const QString events = QStringLiteral("events");
inline const QString eventThemes = QStringLiteral("event_themes");
inline const QString dayPhotos = QStringLiteral("day_photos");
inline const QString dayNotes = QStringLiteral("day_notes");

// Creates a new file's tables and default themes, or upgrades an older file, then records the
// version. Runs inside the opening transaction, so a failure leaves the file as it was. A file
// of a newer version, or one whose tables are not this program's, is refused untouched.
void migrate(Connection &connection);

} // namespace LocalSchema

} // namespace velto
