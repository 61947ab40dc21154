#pragma once

#include "models/event.h"
#include "models/event_theme.h"

#include <QColor>
#include <QHash>
#include <QString>

namespace velto {

struct AppTheme;

using ThemesById = QHash<QString, EventTheme>;

// The entry's colour theme when it names one that exists, else null.
[[nodiscard]] const EventTheme *themeOfEvent(const Event &event, const ThemesById &themes);

// The colour an entry is drawn in: its theme's colour adapted to the look's brightness, or the
// colour set's secondaryAccent for an entry without a theme.
[[nodiscard]] QColor eventColor(const EventTheme *theme, const AppTheme &look);

} // namespace velto
