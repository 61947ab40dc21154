#pragma once

#include "velto_entry.h"

#include <QLibrary>
#include <QString>

#include <optional>

namespace velto {

// The application library, loaded from one absolute path: a relative name would let the loader
// take a library planted in the working folder.
class AppLibrary
{
public:
    // Loads the library and finds its entry point; none, said on standard error, when either fails.
    [[nodiscard]] static std::optional<AppLibrary> load(const QString &absolutePath);

    // Starts the application in the engine; false when it refused to start.
    [[nodiscard]] bool start(engine::Engine &engine) const;

private:
    explicit AppLibrary(AppEntry entry) : m_entry(entry) {}

    AppEntry m_entry;
};

} // namespace velto
