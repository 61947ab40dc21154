#pragma once

#include <QRectF>
#include <QSize>

namespace velto {

// Where pictures go: the pure rules of the photo thumbnail and the calendar's photo layer.

// The width a thumbnail `size` pixels square decodes its picture at: three times its side, enough
// for any screen's pixel ratio.
[[nodiscard]] int thumbDecodeWidth(double size);

// The size to decode a picture of `source` size at so that it is `width` wide; never larger than
// the picture itself.
[[nodiscard]] QSize decodeSizeForWidth(QSize source, int width);

// A picture of `image` size scaled to cover `area`, placed by the alignment (-1 left or top, 1
// right or bottom), then enlarged by `zoom` around the alignment's point of the area.
[[nodiscard]] QRectF coverPlacement(QSizeF image, const QRectF &area, double alignX, double alignY, double zoom = 1);

} // namespace velto
