#pragma once

#include "base/app_paths.h"
#include "database.h"
#include "local_schema.h"

#include <functional>

namespace velto {

// The program's own file, "velto.sqlite" in the application data folder, with the events,
// colour themes, day photos and day memos kept on this computer. Nothing touches the disk until
// the first statement, which opens the file and brings its schema to the current version.
class LocalDatabase : public Database
{
public:
    static constexpr int schemaVersion = LocalSchema::version;
    static inline const QString fileName = QStringLiteral("velto.sqlite");

    // The folder is asked for at the first statement; tests hand in a temporary one.
    explicit LocalDatabase(std::function<QString()> folder = appDataFolder);

    // Whether the file is there, asked of the file system without opening it: a device nobody
    // used without an account has none.
    [[nodiscard]] bool isOnDisk() const;

private:
    const std::function<QString()> m_path;
};

} // namespace velto
