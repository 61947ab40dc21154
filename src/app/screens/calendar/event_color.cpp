/*
 * Finds an entry's theme and picks its colour; the theme pointer leads into the caller's hash, so
 * it must not outlive a change to that hash.
 */
#include "event_color.h"

#include "theme/app_theme.h"

namespace velto {

const EventTheme *themeOfEvent(const Event &event, const ThemesById &themes)
{
    if (!event.themeId)
        return nullptr;
    const auto found = themes.constFind(*event.themeId);
    return found == themes.constEnd() ? nullptr : &found.value();
}

QColor eventColor(const EventTheme *theme, const AppTheme &look)
{
    return theme == nullptr ? look.velto.secondaryAccent : theme->colorFor(look.brightness);
}

} // namespace velto
