#pragma once

#include "engine_export.h"

#include <QUrl>

#include <functional>

namespace velto::engine {

// Hands a URL to the desktop (browser, mail program, file manager); true when the desktop took it.
using OpenUrl = std::function<bool(const QUrl &url)>;

[[nodiscard]] VELTO_ENGINE_EXPORT bool openWithDesktop(const QUrl &url);

} // namespace velto::engine
