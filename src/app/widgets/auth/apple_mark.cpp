#include "apple_mark.h"

#include <QTransform>

namespace velto {

namespace {

// The mark drawn on a grid 20 wide and 24 high.
constexpr QSizeF kGrid(20, 24);

[[nodiscard]] QPainterPath drawnOnGrid()
{
    QPainterPath apple;
    // The body, clockwise from the dip under the leaf; the bite is taken out of its right side.
    apple.moveTo(10, 7.0);
    apple.cubicTo(10.9, 6.6, 12.1, 5.9, 13.6, 5.9);
    apple.cubicTo(15.6, 5.9, 17.3, 6.8, 18.3, 8.1);
    apple.cubicTo(16.6, 9.2, 15.8, 10.8, 15.9, 12.5);
    apple.cubicTo(16.0, 14.5, 17.1, 15.9, 18.8, 16.6);
    apple.cubicTo(18.3, 18.2, 17.4, 19.9, 16.3, 21.4);
    apple.cubicTo(15.3, 22.8, 14.4, 23.7, 13.1, 23.7);
    apple.cubicTo(11.8, 23.7, 11.3, 22.9, 10.0, 22.9);
    apple.cubicTo(8.7, 22.9, 8.2, 23.7, 6.9, 23.7);
    apple.cubicTo(5.6, 23.7, 4.6, 22.5, 3.6, 21.1);
    apple.cubicTo(1.8, 18.5, 0.9, 15.6, 1.0, 12.8);
    apple.cubicTo(1.0, 8.7, 3.7, 5.9, 6.8, 5.9);
    apple.cubicTo(8.2, 5.9, 9.2, 6.6, 10, 7.0);
    apple.closeSubpath();
    // The leaf, leaning right.
    apple.moveTo(13.8, 0.3);
    apple.cubicTo(14.0, 1.9, 13.4, 3.5, 12.5, 4.5);
    apple.cubicTo(11.6, 5.5, 10.5, 6.1, 9.6, 6.0);
    apple.cubicTo(9.4, 4.5, 10.1, 3.0, 11.0, 2.0);
    apple.cubicTo(11.8, 1.1, 12.9, 0.5, 13.8, 0.3);
    apple.closeSubpath();
    return apple;
}

} // namespace

QPainterPath appleMarkPath(const QRectF &box)
{
    static const QPainterPath grid = drawnOnGrid();
    const double scale = qMin(box.width() / kGrid.width(), box.height() / kGrid.height());
    const QPointF origin = box.center() - QPointF(kGrid.width(), kGrid.height()) * scale / 2;
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale).map(grid);
}

} // namespace velto
