#pragma once

#include <QImage>

namespace velto {

// The image blurred with a Gaussian of the given sigma in pixels, both ways, its edges clamped:
// beyond the border the edge pixels go on. Three box blurs stand in for the Gaussian, so the
// time does not grow with sigma. Safe on any thread; the result is premultiplied ARGB32.
[[nodiscard]] QImage gaussianBlurred(const QImage &image, double sigma);

// The sigma of a shadow's or a text shadow's blur radius, the way the look states them.
[[nodiscard]] double sigmaOfBlurRadius(double blurRadius);

} // namespace velto
