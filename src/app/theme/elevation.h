#pragma once

#include <QColor>
#include <QPointF>

namespace velto {

// A shadow as the look states it: colour, offset and blur radius.
struct SoftShadow {
    QColor color;
    QPointF offset;
    double blurRadius = 0;
};

// The shadows of what stands above the surface under it, by what stands there. A control casts one
// of these rather than a shadow of its own, so that raised things of a kind look alike.
namespace elevations {

// A chosen segment raised above its track.
inline const SoftShadow segment{QColor(0, 0, 0, 26), QPointF(0, 1), 6};
// A knob on a bar: all round, the knob held level.
inline const SoftShadow knob{QColor(0, 0, 0, 31), QPointF(), 4};
// A marker standing over a scale.
inline const SoftShadow marker{QColor(0, 0, 0, 46), QPointF(0, 2), 6};
// A thumb on the colour wheel, a white ring over any colour: darker and close all round.
inline const SoftShadow thumb{QColor(0, 0, 0, 0x55), QPointF(), 4};
// A card floating over the page it was opened from.
inline const SoftShadow floatingCard{QColor(0, 0, 0, 51), QPointF(0, 8), 24};

// The round capture button stands this many pixels above the bottom bar, its shadow one ring of
// the scrim for each: resting, and lifted while its tab is shown.
inline constexpr int restingDisc = 1;
inline constexpr int liftedDisc = 4;

} // namespace elevations

} // namespace velto
