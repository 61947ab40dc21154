#include "strip_painting.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace velto {

namespace {

// Device rows per band: a box's round corners with their antialiased border and fill take up to
// about twelve spans a row, so eight rows stay below a hundred.
constexpr int kStripRows = 8;

} // namespace

void paintInStrips(QPainter &painter, const QRectF &area, const std::function<void()> &paint)
{
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    const int rows = static_cast<int>(kStripRows / ratio);
    const QTransform &shift = painter.transform();
    const bool wholeRows = ratio == std::floor(ratio) && shift.type() <= QTransform::TxTranslate &&
                           shift.dx() == std::floor(shift.dx()) && shift.dy() == std::floor(shift.dy());
    if (!wholeRows || rows < 1) {
        paint();
        return;
    }
    const QRect bounds = area.toAlignedRect();
    for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
        painter.save();
        painter.setClipRect(QRect(bounds.left(), top, bounds.width(), rows), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

} // namespace velto
