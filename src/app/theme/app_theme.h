#pragma once

#include "app_text_theme.h"
#include "models/app_font.h"
#include "models/velto_theme_choice.h"
#include "velto_colors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace velto {

// The few colours that standard controls need; everything else comes from VeltoColors.
struct AppColorScheme {
    Brightness brightness;
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant; // derived: onSurface unless a theme says otherwise
    QColor scrim;            // derived: black, under modal sheets and dialogs
};

struct AppBarStyle {
    QColor background;
    QColor foreground;
    double elevation = 0;
    double scrolledUnderElevation = 0;
};

struct CardStyle {
    QColor color;
    double elevation = 0;
    double cornerRadius = 0;
    QColor borderColor;
    double borderWidth = 0;
};

struct ButtonColors {
    QColor background;
    QColor foreground;
};

struct BottomSheetStyle {
    QColor background;
    bool showDragHandle = false;
    double maxWidth = 0; // logical pixels; no minimum width, no height limit
};

// Everything a view needs to know of the look in force: built from a palette and a font, light or
// dark. Views reach it through themeOf(widget) and the colour set through velto(widget).
struct AppTheme {
    Brightness brightness;
    AppColorScheme colorScheme;
    QColor scaffoldBackground;
    QColor canvasColor;
    QColor cardColor;
    QColor dividerColor;
    AppTextTheme textTheme;
    QString fontFamily;
    AppBarStyle appBar;
    CardStyle card;
    ButtonColors floatingActionButton;
    ButtonColors filledButton;
    BottomSheetStyle bottomSheet;
    VeltoColors velto;
    // The linear text scale for views under this theme; the app root sets it from the font's scale
    // and the system's (AppFontSpec::textScale).
    double textScale = 1.0;

    [[nodiscard]] static AppTheme light(VeltoThemeChoice choice, AppFont font);
    [[nodiscard]] static AppTheme dark(VeltoThemeChoice choice, AppFont font);
    [[nodiscard]] static AppTheme fromPalette(const VeltoPalette &palette, AppFont font);

    // A style's font at this theme's text scale.
    [[nodiscard]] QFont font(const AppTextStyle &style) const { return style.toFont(textScale); }
    // The font and palette standard widgets draw with.
    [[nodiscard]] QFont baseFont() const { return font(textTheme.bodyMedium); }
    [[nodiscard]] QPalette palette() const;
};

// A colour at the given opacity (0 to 1), the way the look states translucent colours.
[[nodiscard]] QColor withOpacity(const QColor &color, double opacity);

} // namespace velto
