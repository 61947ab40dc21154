#include "focus_ring.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace velto {

void paintFocusRing(QPainter &painter, const QPainterPath &shape, const QColor &color)
{
    // Half the pen lies outside a stroked path; the ring keeps to the inside by clipping to the shape.
    QPainterPathStroker stroker;
    stroker.setWidth(2 * focusRingWidth);
    const QPainterPath ring = stroker.createStroke(shape).intersected(shape);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ring, color);
    painter.restore();
}

} // namespace velto
