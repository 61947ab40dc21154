#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

// How far a tile follows a sideways drag and what letting it go does.
namespace velto {

inline constexpr double swipeLimit = 120;
inline constexpr double swipeTrigger = 72;
// The panel under the tile is fully shown from this far on.
inline constexpr double swipeFullPanel = 36;

enum class SwipeGesture { none, start, stop };

[[nodiscard]] constexpr double clampSwipe(double offset)
{
    return std::clamp(offset, -swipeLimit, swipeLimit);
}

// Leftwards (negative) starts the entry, rightwards stops it.
[[nodiscard]] constexpr SwipeGesture swipeGestureAt(double offset)
{
    if (offset <= -swipeTrigger)
        return SwipeGesture::start;
    if (offset >= swipeTrigger)
        return SwipeGesture::stop;
    return SwipeGesture::none;
}

[[nodiscard]] inline double underPanelOpacity(double offset)
{
    return std::clamp(std::abs(offset) / swipeFullPanel, 0.0, 1.0);
}

} // namespace velto
