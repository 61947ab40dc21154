/*
 * Copies the theme's text style the look points at, overriding size and weight only where given.
 */
#include "text_look.h"

#include "app_theme.h"

namespace velto {

AppTextStyle TextLook::styleIn(const AppTheme &theme) const
{
    AppTextStyle shown = theme.textTheme.*style;
    if (size)
        shown.size = size;
    if (weight)
        shown.weight = weight;
    return shown;
}

} // namespace velto
