#pragma once

#include <QColor>

// What the hue-based colour models share, in real numbers with the channels rounded once at the
// end. QColor's own HSV and HSL are kept in 16-bit steps and give greys a hue of -1, which would
// drift over repeated steps and lose a picker's hue on its way through white or black.
namespace velto {

// The hue of a colour in degrees, 0 to 360; greys get 0.
[[nodiscard]] double hueOf(const QColor &color);

// The colour of `hue` (degrees, any turn) whose strongest channel stands `chroma` above its
// weakest, and whose weakest is `floor` (all 0 to 1), at `alpha` (0 to 1).
[[nodiscard]] QColor colorOfHue(double hue, double chroma, double floor, double alpha);

} // namespace velto
