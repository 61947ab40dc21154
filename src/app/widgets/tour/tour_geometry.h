#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the guided tour's hole and card go, in the overlay's own coordinates. Pure, so that every
// placement rule can be checked case by case.
namespace velto::tourGeometry {

// Between the card and the hole.
inline constexpr double cardGap = 14;
inline constexpr double cardWidthCap = 340;
// Where a control scrolled into view comes to stand in its scroll area: 0 at the leading edge, 1
// at the trailing one.
inline constexpr double revealAlignment = 0.35;

// Kept clear of the overlay's edges, on top of the window's own insets.
[[nodiscard]] QMarginsF margins(const QMarginsF &safeArea = {});

// The control's box grown by 6 on every side and, where it reaches past the area, kept to the part
// inside it; a box wholly outside the area stays whole.
[[nodiscard]] QRectF hole(const QRectF &control, const QSizeF &area);
// Half the hole's shorter side, at most 16.
[[nodiscard]] double holeRadius(const QRectF &hole);

[[nodiscard]] double cardWidth(double areaWidth, const QMarginsF &margins);
[[nodiscard]] double cardMaxHeight(const QRectF &hole, const QSizeF &area, const QMarginsF &margins);
// The card's top left corner beside the hole, once its size is known.
[[nodiscard]] QPointF cardPosition(const QRectF &hole, const QSizeF &area, const QMarginsF &margins,
                                   const QSizeF &card);

// The scroll value that brings a control `extent` long, starting at `start` in the scrolled content,
// to the alignment in a view `viewExtent` long, as far as the range 0 .. `maximum` allows.
[[nodiscard]] int revealScrollValue(int start, int extent, int viewExtent, int maximum);

} // namespace velto::tourGeometry
