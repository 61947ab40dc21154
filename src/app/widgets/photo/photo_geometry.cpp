/*
 * Works out decode sizes and where a picture goes to cover an area.
 */
#include "photo_geometry.h"

#include <QtMath>

#include <algorithm>

namespace velto {

int thumbDecodeWidth(double size)
{
    return qRound(3 * size);
}

QSize decodeSizeForWidth(QSize source, int width)
{
    if (source.isEmpty() || source.width() <= width || width <= 0)
        return source;
    // 4000 by 3000 at width 400 gives 400 by 300; a very flat picture keeps a height of at least
    // 1.
    return {width, std::max(1, qRound(source.height() * double(width) / source.width()))};
}

QRectF coverPlacement(QSizeF image, const QRectF &area, double alignX, double alignY, double zoom)
{
    if (image.isEmpty() || area.isEmpty())
        return area;
    const double scale = std::max(area.width() / image.width(), area.height() / image.height());
    const QSizeF covered = image * scale;
    // A 200 by 100 picture over a 100 by 100 area has 100 to spare, so alignX -1, 0 and 1 put its
    // left edge at 0, -50 and -100.
    const QPointF corner(area.left() + (area.width() - covered.width()) * (alignX + 1) / 2,
                         area.top() + (area.height() - covered.height()) * (alignY + 1) / 2);
    const QPointF anchor(area.left() + area.width() * (alignX + 1) / 2, area.top() + area.height() * (alignY + 1) / 2);
    return {anchor + (corner - anchor) * zoom, covered * zoom};
}

} // namespace velto
