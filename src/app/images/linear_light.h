#pragma once

#include <QtGlobal>

namespace velto {

// The 8-bit sRGB value of a linear-light intensity, as floating-point pictures hold them: 0 and
// below (and not-a-number) give 0, 1 and above give 255.
[[nodiscard]] quint8 srgbFromLinear(float linear);

} // namespace velto
