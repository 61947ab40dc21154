/*
 * Builds a text style from the font family of the widget's theme and the caller's size and colour;
 * a weight or height missing from the options stays unset.
 */
#include "velto_text.h"

#include "theme_scope.h"

namespace velto {

AppTextStyle veltoText(const QWidget *widget, const QColor &color, double size, const VeltoTextOptions &options)
{
    const AppFontSpec &font = AppFont::fromFamily(themeOf(widget)->textTheme.bodyMedium.family).spec();
    return AppTextStyle{
        .family = font.family,
        .size = size,
        .weight = options.fontWeight,
        .height = options.height,
        .color = color,
        .shadows = options.shadows,
        .tabularFigures = font.tabularFigures,
    };
}

} // namespace velto
