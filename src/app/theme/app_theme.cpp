/*
 * Turns a colour palette and a font into one complete theme value, then translates that value into
 * the palette standard Qt widgets draw with. Light and dark differ only in which palette they
 * pick; both go through the same construction. The theme is a plain value, and the Qt palette is
 * computed from its current fields at each call, so a field changed after construction shows in
 * the next palette but not in one already handed out.
 */
#include "app_theme.h"

namespace velto {

namespace {
// Disabled text and icons, as standard controls show them.
constexpr double kDisabledOpacity = 0.38;
} // namespace

// Replaces the colour's own alpha instead of multiplying it, so a translucent input does not get
// fainter still. The result is rounded to a step of 255: 0.12 gives 30.6, stored as 31. The
// opacity must lie within 0 to 1 to stay in setAlpha's range.
QColor withOpacity(const QColor &color, double opacity)
{
    QColor translucent = color;
    translucent.setAlpha(qRound(255 * opacity));
    return translucent;
}

AppTheme AppTheme::light(VeltoThemeChoice choice, AppFont font)
{
    return fromPalette(choice.light(), font);
}

AppTheme AppTheme::dark(VeltoThemeChoice choice, AppFont font)
{
    return fromPalette(choice.dark(), font);
}

AppTheme AppTheme::fromPalette(const VeltoPalette &palette, AppFont font)
{
    // The palette's numbers carry their alpha in the top byte, which fromRgba keeps; a value
    // written without it would come out fully transparent.
    const QColor background = QColor::fromRgba(palette.background);
    const QColor surface = QColor::fromRgba(palette.surface);
    const QColor ink = QColor::fromRgba(palette.ink);
    const QColor accent = QColor::fromRgba(palette.accent);
    const QColor onAccent = QColor::fromRgba(palette.onAccent);

    // The default text colour is replaced by the palette's ink in all the styles. This has to
    // happen before buildAppTextTheme below, which copies the colours it is given and sets none.
    AppTextTheme text = defaultTextTheme(palette.brightness);
    for (const auto style : kAppTextStyles)
        (text.*style).color = ink;

    // Designated initializers must follow the order in which the members are declared. textScale
    // is not named, so it starts at 1.0 until it is set from outside.
    return AppTheme{
        .brightness = palette.brightness,
        .colorScheme =
            AppColorScheme{
                .brightness = palette.brightness,
                .primary = accent,
                .onPrimary = onAccent,
                .secondary = QColor::fromRgba(palette.secondaryAccent),
                .onSecondary = onAccent,
                .error = QColor::fromRgba(0xFFB3261E),
                .onError = Qt::white,
                .surface = surface,
                .onSurface = ink,
                .onSurfaceVariant = ink,
                .scrim = Qt::black,
            },
        .scaffoldBackground = background,
        .canvasColor = background,
        .cardColor = surface,
        .dividerColor = withOpacity(ink, 0.12),
        .textTheme = buildAppTextTheme(font, text),
        .fontFamily = font.spec().family,
        .appBar = AppBarStyle{.background = background, .foreground = ink},
        .card =
            CardStyle{.color = surface, .cornerRadius = 16, .borderColor = withOpacity(ink, 0.08), .borderWidth = 1},
        .floatingActionButton = ButtonColors{.background = accent, .foreground = onAccent},
        .filledButton = ButtonColors{.background = accent, .foreground = onAccent},
        .bottomSheet = BottomSheetStyle{.background = surface, .showDragHandle = true, .maxWidth = 560},
        .velto = VeltoColors::fromPalette(palette),
    };
}

QPalette AppTheme::palette() const
{
    const AppColorScheme &scheme = colorScheme;
    QPalette palette;
    // setColor without a colour group writes the active, inactive and disabled groups alike.
    palette.setColor(QPalette::Window, scaffoldBackground);
    palette.setColor(QPalette::WindowText, scheme.onSurface);
    palette.setColor(QPalette::Base, scheme.surface);
    palette.setColor(QPalette::AlternateBase, velto.panelFill);
    palette.setColor(QPalette::Text, scheme.onSurface);
    palette.setColor(QPalette::PlaceholderText, velto.inkMuted);
    palette.setColor(QPalette::Button, scheme.surface);
    palette.setColor(QPalette::ButtonText, scheme.onSurface);
    palette.setColor(QPalette::BrightText, scheme.onPrimary);
    palette.setColor(QPalette::Highlight, scheme.primary);
    palette.setColor(QPalette::HighlightedText, scheme.onPrimary);
    palette.setColor(QPalette::Link, scheme.primary);
    palette.setColor(QPalette::LinkVisited, scheme.primary);
    palette.setColor(QPalette::ToolTipBase, scheme.surface);
    palette.setColor(QPalette::ToolTipText, scheme.onSurface);
    palette.setColor(QPalette::Light, scheme.surface);
    palette.setColor(QPalette::Midlight, velto.chipFill);
    palette.setColor(QPalette::Mid, velto.outline);
    palette.setColor(QPalette::Dark, velto.outlineStrong);
    palette.setColor(QPalette::Shadow, velto.overlayStrong);
    // Comes after the general roles, which would otherwise overwrite the disabled group again.
    // Only the three text roles are faded, to an alpha of 97 (255 * 0.38 = 96.9); a disabled
    // control keeps its normal background and highlight.
    const QColor disabled = withOpacity(scheme.onSurface, kDisabledOpacity);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

} // namespace velto
