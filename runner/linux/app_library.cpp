/*
 * Loads the application library, keeps only its entry point and later calls that with the engine.
 */
#include "app_library.h"

#include <QFileInfo>

#include <cstdio>

namespace velto {

std::optional<AppLibrary> AppLibrary::load(const QString &absolutePath)
{
    if (QFileInfo(absolutePath).isRelative()) {
        std::fprintf(stderr, "velto: the application library's path %s is not absolute\n", qPrintable(absolutePath));
        return std::nullopt;
    }
    // Never unloaded: the application's objects live until the process ends.
    QLibrary library(absolutePath);
    // Resolving loads the library first if needed, so a null entry covers both a failed load and a
    // missing symbol, and errorString() tells which.
    const auto entry = reinterpret_cast<AppEntry>(library.resolve(kEntrySymbol));
    if (entry == nullptr) {
        std::fprintf(stderr, "velto: %s\n", qPrintable(library.errorString()));
        return std::nullopt;
    }
    return AppLibrary(entry);
}

bool AppLibrary::start(engine::Engine &engine) const
{
    // The entry point reports success as 0.
    return m_entry(&engine) == 0;
}

} // namespace velto
