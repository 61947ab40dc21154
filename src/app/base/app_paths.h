#pragma once

#include <QString>

namespace velto {

// The application data folder (the "documents folder": the database, the photo folder, the
// preference file). Every class that keeps files takes its folder from here, so tests can point
// the whole program at a temporary folder.
[[nodiscard]] QString appDataFolder();

// Replaces the folder; an empty text restores the system's own.
void setAppDataFolder(const QString &folder);

} // namespace velto
