#pragma once

#include <Qt>

class QColor;
class QPainter;
class QPainterPath;

namespace velto {

// The ring that shows which control the keyboard is on: 2 px in the colour set's focus colour
// (secondaryAccent) along the control's shape, drawn just inside it so that nothing clips it.
inline constexpr double focusRingWidth = 2.0;

void paintFocusRing(QPainter &painter, const QPainterPath &shape, const QColor &color);

// Whether focus that came for this reason came from the keyboard, and so shows the ring.
[[nodiscard]] constexpr bool isKeyboardFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace velto
