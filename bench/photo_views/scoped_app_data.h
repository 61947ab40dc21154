#pragma once

#include "base/app_paths.h"

namespace velto::bench {

// The program keeps its data in `folder` for as long as this lives.
class ScopedAppData
{
public:
    explicit ScopedAppData(const QString &folder) { setAppDataFolder(folder); }
    ~ScopedAppData() { setAppDataFolder({}); }
    ScopedAppData(const ScopedAppData &) = delete;
    ScopedAppData &operator=(const ScopedAppData &) = delete;
};

} // namespace velto::bench
