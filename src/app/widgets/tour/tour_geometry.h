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
// What the hole has around its control on every side.
inline constexpr double holeGrowth = 6;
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
// Whether a card `cardWidth` wide can stand beside the hole, to its right or to its left.
[[nodiscard]] bool cardFitsBeside(const QRectF &hole, double areaWidth, const QMarginsF &margins, double cardWidth);
[[nodiscard]] double cardMaxHeight(const QRectF &hole, const QSizeF &area, const QMarginsF &margins);
// The card's top left corner, once its size is known: below the hole, above it or beside it, where
// it fits whole; only where none of these has room, at an edge of the area.
[[nodiscard]] QPointF cardPosition(const QRectF &hole, const QSizeF &area, const QMarginsF &margins,
                                   const QSizeF &card);
// The part of the hole that a card standing over it leaves free, `cardGap` away from the card: the
// hole is never drawn under the card.
[[nodiscard]] QRectF uncoveredHole(const QRectF &hole, const QRectF &card);

// The scroll value that brings a control `extent` long, starting at `start` in the scrolled content,
// to the alignment in a view `viewExtent` long (a control taller than the view to its top), as far
// as the range 0 .. `maximum` allows. `cardRoom` is what the card needs above or below the control
// in the view where it cannot stand beside it: where the alignment leaves that room on neither
// side, the control's top comes that far down instead, so that the card stands above it.
[[nodiscard]] int revealScrollValue(int start, int extent, int viewExtent, int maximum, int cardRoom = 0);

} // namespace velto::tourGeometry
