#pragma once

#include "base/app_paths.h"

#include <QTemporaryDir>

namespace velto::test {

// Points the whole program's data folder (preferences, database, photos) at a fresh temporary
// folder for as long as it lives.
class TempAppData
{
public:
    TempAppData() { setAppDataFolder(m_folder.path()); }
    ~TempAppData() { setAppDataFolder({}); }
    TempAppData(const TempAppData &) = delete;
    TempAppData &operator=(const TempAppData &) = delete;

    [[nodiscard]] bool isValid() const { return m_folder.isValid(); }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

} // namespace velto::test
