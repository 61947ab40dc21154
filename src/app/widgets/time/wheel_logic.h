#pragma once

#include <QString>

namespace velto {

// The pure rules of the time wheels: a minute of the day snapped to 5 minutes, its rows on the
// three wheels, the minute three rows stand for, the shortest way to turn a looping wheel, and
// how a row is drawn at a distance from the wheel's middle.

// `value` to the nearest multiple of 5 (halves away from zero), taken into 0 … 1435; -10 is 1430.
[[nodiscard]] int snapToWheelMinute(int value);

// The rows of the three wheels for a snapped minute.
struct WheelRows {
    int halfDay = 0; // 0 for 오전, 1 for 오후
    int hour = 0;    // 0 … 11 for 1 … 12 o'clock
    int minute = 0;  // 0 … 11 for 00 … 55

    friend bool operator==(const WheelRows &, const WheelRows &) = default;
};

[[nodiscard]] WheelRows wheelRowsOf(int snappedMinute);

// The minute of the day that the three wheels' rows show; the looping wheels' rows may be any
// index.
[[nodiscard]] int minuteOfWheels(int halfDayRow, int hourRow, int minuteRow);

// The row a looping wheel of 12 rows at row `current` turns to for the target row (0 … 11): at
// most half a turn, the shorter way.
[[nodiscard]] int shortestRoll(int current, int target);

// The texts of the rows.
[[nodiscard]] QString halfDayRowText(int row);
[[nodiscard]] QString hourRowText(int row);
[[nodiscard]] QString minuteRowText(int row);

// How a row is drawn `distance` rows from the wheel's middle: selected within half a row, fading
// and shrinking with distance.
struct WheelRowLook {
    bool selected = false;
    double opacity = 1;
    double fontSize = 24;
};

[[nodiscard]] WheelRowLook wheelRowLook(double distance);

} // namespace velto
