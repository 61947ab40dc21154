#pragma once

#include <QColor>

namespace velto {

// `over` composited onto `under` (source over), in whole channel steps.
[[nodiscard]] QColor alphaBlend(const QColor &over, const QColor &under);

} // namespace velto
