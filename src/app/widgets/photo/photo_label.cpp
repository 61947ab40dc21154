#include "photo_label.h"

#include "on_photo.h"
#include "theme/photo_theme.h"
#include "widgets/paint/color_math.h"
#include "widgets/paint/shape_shadow.h"
#include "widgets/paint/text_shadow.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

PhotoLabel photoLabelAt(const QWidget &widget, const QColor &ink, const QList<TextShadow> &shadows,
                        const std::optional<QColor> &ground)
{
    const bool seesPicture = !ground || ground->alpha() < 255;
    if (!seesPicture || !OnPhoto::of(&widget))
        return {ink, shadows};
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

void paintShape(QPainter &painter, const QWidget &widget, const QPainterPath &shape, const QColor &ink,
                const std::optional<QColor> &ground)
{
    const PhotoLabel look = photoLabelAt(widget, ink, {}, ground);
    paintShapeShadows(painter, shape, look.shadows);
    painter.fillPath(shape, look.ink);
}

} // namespace velto
