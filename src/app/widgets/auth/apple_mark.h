#pragma once

#include <QPainterPath>
#include <QRectF>

namespace velto {

// The apple with its bite and leaf that Apple's sign-in buttons carry. No icon set the program may
// ship has it, so it is drawn here: as large as fits `box`, centred, in its own proportions.
[[nodiscard]] QPainterPath appleMarkPath(const QRectF &box);

} // namespace velto
