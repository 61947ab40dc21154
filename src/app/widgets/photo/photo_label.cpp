/*
 * Draws text and rounded shapes so that they stay readable over a photo. Both painters ask
 * photoLabelAt for the ink and shadows to use, lay the shadows down first and put the ink on top.
 */
#include "photo_label.h"

#include "on_photo.h"
#include "theme/photo_theme.h"
#include "widgets/paint/color_math.h"
#include "widgets/paint/soft_shadow.h"
#include "widgets/paint/text_shadow.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

PhotoLabel photoLabelAt(const QWidget &widget, const QColor &ink, const QList<TextShadow> &shadows,
                        const std::optional<QColor> &ground)
{
    // An opaque ground hides the picture, so the ink needs no halo; no ground, or a see-through
    // one, lets it show.
    const bool seesPicture = !ground || ground->alpha() < 255;
    if (!seesPicture || !OnPhoto::of(&widget))
        return {ink, shadows};
    // A see-through ink becomes the solid colour it has over its shade, and the halo is added
    // after the caller's own shadows.
    return {alphaBlend(ink, photoLabelShade(ink)), shadows + photoLabelHalo(ink)};
}

void paintLabel(QPainter &painter, const QWidget &widget, const QRectF &box, int flags, const QString &text,
                const QFont &font, const QColor &ink, const QList<TextShadow> &shadows,
                const std::optional<QColor> &ground)
{
    const PhotoLabel label = photoLabelAt(widget, ink, shadows, ground);
    paintTextShadows(painter, box, flags, text, font, label.shadows);
    painter.setFont(font);
    painter.setPen(label.ink);
    painter.drawText(box, flags, text);
}

void paintShape(QPainter &painter, const QWidget &widget, const QRectF &shape, double radius, const QColor &ink,
                const std::optional<QColor> &ground)
{
    // A shape brings no shadows of its own, so away from a photo the loop below does nothing.
    const PhotoLabel look = photoLabelAt(widget, ink, {}, ground);
    // A shadow's spread grows the rectangle and its corners alike.
    for (const TextShadow &shadow : look.shadows) {
        const double spread = shadow.spread;
        // With a radius of 4 and a spread of 2, the shadow reaches 2 further on each side and has
        // corners of 6.
        paintSoftShadow(painter, shape.adjusted(-spread, -spread, spread, spread), radius + spread,
                        {shadow.color, shadow.offset, shadow.blurRadius});
    }
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    painter.fillPath(path, look.ink);
}

} // namespace velto
