/*
 * Traces the outline clockwise from the end of the top-left corner, each straight edge followed by
 * the quarter arc of the next corner. The radii are not clamped, so two along one side must fit
 * its length together.
 */
#include "rounded_path.h"

namespace velto {

QPainterPath roundedRectPath(const QRectF &rect, const CornerRadii &radii)
{
    const auto corner = [](double radius) { return QSizeF(2 * radius, 2 * radius); };
    QPainterPath path;
    path.moveTo(rect.left() + radii.topLeft, rect.top());
    path.lineTo(rect.right() - radii.topRight, rect.top());
    // Qt counts arc angles anticlockwise from three o'clock: starting at 90 and sweeping -90 runs
    // from the circle's top to its right.
    path.arcTo(QRectF(QPointF(rect.right() - 2 * radii.topRight, rect.top()), corner(radii.topRight)), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - radii.bottomRight);
    path.arcTo(QRectF(QPointF(rect.right() - 2 * radii.bottomRight, rect.bottom() - 2 * radii.bottomRight),
                      corner(radii.bottomRight)),
               0, -90);
    path.lineTo(rect.left() + radii.bottomLeft, rect.bottom());
    path.arcTo(QRectF(QPointF(rect.left(), rect.bottom() - 2 * radii.bottomLeft), corner(radii.bottomLeft)), 270, -90);
    path.lineTo(rect.left(), rect.top() + radii.topLeft);
    path.arcTo(QRectF(rect.topLeft(), corner(radii.topLeft)), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace velto
