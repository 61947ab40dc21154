#pragma once

#include <QtGlobal>

namespace velto {

// What a pointer has taken hold of on the day bar.
enum class DragBarTarget { start, end, move };

// The range the day bar shows and edits, in minutes of the day.
struct DayBarRange {
    int start = 0;
    int end = 0; // 1440 while the end lies on a later day
    bool showEndHandle = true;
    bool startFree = false; // the start may go up to 23:55 whatever the end

    friend bool operator==(const DayBarRange &, const DayBarRange &) = default;
};

// The minute under x on a bar `width` wide, to the nearest whole minute.
[[nodiscard]] int dayBarMinuteAt(double x, double width);

// What a press at x takes: a knob within 22 pixels (the start on a tie), inside the band the
// whole range, else the nearer end. Without its knob the end is never taken.
[[nodiscard]] DragBarTarget pickDayBarTarget(double x, double width, const DayBarRange &range);

// The target's new minute for a pointer at x: snapped to 5 minutes and kept where the target may
// go (a moved range keeps its length within the day; the end at least 5 minutes after the start;
// the start at least 5 minutes before the end unless it is free). `grabOffset` is where inside the
// range a move took hold.
[[nodiscard]] int dayBarMinuteFor(DragBarTarget target, double x, double width, const DayBarRange &range,
                                  double grabOffset);

// The target's minute moved by whole 5-minute steps, kept where the target may go.
[[nodiscard]] int dayBarStepped(DragBarTarget target, const DayBarRange &range, int steps);

// Where the band and the knobs are drawn on a bar `width` wide.
struct DayBarGeometry {
    double bandLeft = 0;
    double bandWidth = 0;
    double startKnobLeft = 0;
    double endKnobLeft = 0;

    friend bool operator==(const DayBarGeometry &, const DayBarGeometry &) = default;
};

[[nodiscard]] DayBarGeometry dayBarGeometry(double width, int start, int end);

[[nodiscard]] DayBarGeometry lerp(const DayBarGeometry &from, const DayBarGeometry &to, double t);

} // namespace velto
