#include "strip_painting.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace velto {

namespace {

// Device rows per band. Where the corners bend, a box's antialiased border and fill take up to about
// twelve spans a row, so eight rows stay below a hundred; along straight sides they take at most six
// (three for each edge of the border), so fourteen rows do.
constexpr int kCornerStripRows = 8;
constexpr int kStraightStripRows = 14;

} // namespace

void paintInStrips(QPainter &painter, const QRectF &area, double cornerHeight, const std::function<void()> &paint)
{
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    const int cornerRows = static_cast<int>(kCornerStripRows / ratio);
    const int straightRows = static_cast<int>(kStraightStripRows / ratio);
    const QTransform &shift = painter.transform();
    const bool wholeRows = ratio == std::floor(ratio) && shift.type() <= QTransform::TxTranslate &&
                           shift.dx() == std::floor(shift.dx()) && shift.dy() == std::floor(shift.dy());
    if (!wholeRows || cornerRows < 1) {
        paint();
        return;
    }
    const QRect bounds = area.toAlignedRect();
    // One more row each way for the antialiased edge and for the bounds' rounding out.
    const int bend = static_cast<int>(std::ceil(cornerHeight)) + 2;
    const int straightTop = bounds.top() + bend;
    const int straightEnd = bounds.bottom() + 1 - bend;
    for (int top = bounds.top(); top <= bounds.bottom();) {
        const int rows = top >= straightTop && top + straightRows <= straightEnd ? straightRows : cornerRows;
        painter.save();
        painter.setClipRect(QRect(bounds.left(), top, bounds.width(), rows), Qt::IntersectClip);
        paint();
        painter.restore();
        top += rows;
    }
}

} // namespace velto
