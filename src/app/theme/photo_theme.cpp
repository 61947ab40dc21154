/*
 * Derives the colours for content drawn over a picture. One part rewrites a whole theme to white
 * text with a dark shadow; the others give a label or chip its own backing, where the ink is not
 * necessarily white.
 */
#include "photo_theme.h"

#include "models/luminance.h"

namespace velto {

namespace {

constexpr double kEdgeSpread = 1;
constexpr double kShadeOpacity = 0.4;
constexpr double kShadeSpread = 1.5;
constexpr double kShadeBlur = 3;
constexpr double kChipShadeOpacity = 0.45;

} // namespace

AppTheme onPhotoTheme(const AppTheme &theme)
{
    const QColor white(Qt::white);
    const TextShadow shadow{.color = QColor::fromRgba(0x8C000000), .offset = QPointF(0, 1), .blurRadius = 3};
    AppTheme photo = theme;
    photo.colorScheme.onSurface = white;
    photo.colorScheme.onSurfaceVariant = withOpacity(white, 0.7);
    // Assigning the list replaces whatever shadows a style had, so each listed style ends up with
    // just this one.
    for (const auto style : kAppTextStyles) {
        (photo.textTheme.*style).color = white;
        (photo.textTheme.*style).shadows = {shadow};
    }
    photo.velto = theme.velto.copyWith({
        {&VeltoColors::inkSoft, QColor::fromRgba(0xC7FFFFFF)},
        {&VeltoColors::inkMuted, QColor::fromRgba(0x8CFFFFFF)},
        // White at 40 %: on black, where the ring stands on its halo or the picture is black, it
        // keeps the 3:1 a graphic needs (at 35 % it fell just short).
        {&VeltoColors::ringTrack, QColor::fromRgba(0x66FFFFFF)},
    });
    return photo;
}

QColor photoLabelShade(const QColor &ink)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // White ink gives 1:1 against white and 21:1 against black, so it gets black; a tie goes to
    // white.
    return contrastRatio(ink, white) >= contrastRatio(ink, black) ? white : black;
}

QList<TextShadow> photoLabelHalo(const QColor &ink)
{
    const QColor shade = photoLabelShade(ink);
    // The second shadow has no blur and full opacity, which makes it the firm edge; its spread of
    // 1 stays inside the soft one's 1.5.
    return {TextShadow{.color = withOpacity(shade, kShadeOpacity), .blurRadius = kShadeBlur, .spread = kShadeSpread},
            TextShadow{.color = shade, .spread = kEdgeSpread}};
}

QColor photoChipShade()
{
    return withOpacity(Qt::black, kChipShadeOpacity);
}

} // namespace velto
