/*
 * Fills and strokes one and the same path, so the border runs along the fill's edge.
 */
#include "outlined_box.h"

#include <QPainter>

namespace velto {

QPainterPath outlinedBoxPath(const QRect &rect, double radius)
{
    QPainterPath box;
    // A rect 10 px wide at x 0 gives edges at 0.5 and 9.5, and the 1 px pen then covers whole
    // pixels.
    box.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return box;
}

QPainterPath paintOutlinedBox(QPainter &painter, const QRect &rect, double radius, const QColor &fill,
                              const QColor &border)
{
    const QPainterPath box = outlinedBoxPath(rect, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(box, fill);
    painter.setPen(QPen(border, 1));
    painter.drawPath(box);
    return box;
}

} // namespace velto
