#include "photo_theme.h"

namespace velto {

AppTheme onPhotoTheme(const AppTheme &theme)
{
    const QColor white(Qt::white);
    const TextShadow shadow{.color = QColor::fromRgba(0x8C000000), .offset = QPointF(0, 1), .blurRadius = 3};
    AppTheme photo = theme;
    photo.colorScheme.onSurface = white;
    photo.colorScheme.onSurfaceVariant = withOpacity(white, 0.7);
    for (const auto style : kAppTextStyles) {
        (photo.textTheme.*style).color = white;
        (photo.textTheme.*style).shadows = {shadow};
    }
    photo.velto = theme.velto.copyWith({
        {&VeltoColors::inkSoft, QColor::fromRgba(0xC7FFFFFF)},
        {&VeltoColors::inkMuted, QColor::fromRgba(0x8CFFFFFF)},
        {&VeltoColors::ringTrack, QColor::fromRgba(0x59FFFFFF)},
    });
    return photo;
}

} // namespace velto
