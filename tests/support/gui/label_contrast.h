#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace velto::test {

// What WCAG asks of text.
inline constexpr double kReadableText = 4.5;

// The WCAG contrast ratio of two colours, 1 to 21, in either order.
[[nodiscard]] double contrastOf(const QColor &a, const QColor &b);

// How a label drawn in `ink` (opaque, as it shows on screen) stands out where a render shows it in
// `box`. What the label stands on is the colour most of the box shows; the label's strokes are the
// pixels of the ink, but for those of that ground colour which lie open to the box's edge. For each
// of them the pixel around it (three at most away) that stands furthest from the ink is what that
// bit of stroke is seen against, past the blend of its edge; the contrast with the median of them.
// 1 when nothing of the label shows: its ink is the colour it stands on and nothing sets it apart.
[[nodiscard]] double labelContrast(const QImage &render, const QRect &box, const QColor &ink);

} // namespace velto::test
