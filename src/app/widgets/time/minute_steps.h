#pragma once

namespace velto {

// Whatever the user drags or turns lands on a multiple of 5 minutes.
inline constexpr int kMinuteStep = 5;
inline constexpr int kMinutesPerDay = 1440;

// The nearest multiple of 5, halves away from zero (-2.5 is -5).
[[nodiscard]] int snapToFiveMinutes(int minute);

// A non-negative remainder, also for negative numbers: floorMod(-10, 1440) is 1430.
[[nodiscard]] int floorMod(int value, int divisor);

} // namespace velto
