#pragma once

#include "engine_export.h"

#include <QString>

namespace velto::engine {

// Where a picture chooser opens: the user's pictures folder as the desktop names it
// (XDG_PICTURES_DIR), or the home folder when there is none.
[[nodiscard]] VELTO_ENGINE_EXPORT QString picturesFolder();

} // namespace velto::engine
