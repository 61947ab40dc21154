/*
 * Converts between minutes of the day and pixels on the bar, holding no state. A pointer's x
 * becomes a minute, is snapped, and passes through kept(), which alone knows the limits of each
 * target; steps from keys or the wheel join at the same point. The other way, dayBarGeometry()
 * turns a range into the places to draw.
 */
#include "day_bar_logic.h"

#include "minute_steps.h"
#include "widgets/motion/lerp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {

namespace {

constexpr double kGrabRadius = 22;
constexpr double kMinimumBand = 6;
constexpr double kStartKnob = 20;
constexpr double kEndKnob = 14;

double xOf(int minute, double width)
{
    return minute / double(kMinutesPerDay) * width;
}

// Where the target's minute may go for this range.
int kept(DragBarTarget target, int minute, const DayBarRange &range)
{
    switch (target) {
    case DragBarTarget::move:
        // A range from 600 to 660 is 60 long, so its start may go up to 1380. The inner clamp
        // keeps that upper limit from falling below 0, as std::clamp needs its bounds in order.
        return std::clamp(minute, 0, std::clamp(kMinutesPerDay - (range.end - range.start), 0, kMinutesPerDay));
    case DragBarTarget::end:
        // With a start of 600 the end stops at 605; with one of 1438 the lower limit is cut to
        // 1440.
        return std::clamp(minute, std::min(range.start + kMinuteStep, kMinutesPerDay), kMinutesPerDay);
    case DragBarTarget::start:
        break;
    }
    const int last = range.startFree ? kMinutesPerDay - kMinuteStep : range.end - kMinuteStep;
    return std::clamp(minute, 0, std::max(last, 0));
}

int minuteOf(DragBarTarget target, const DayBarRange &range)
{
    return target == DragBarTarget::end ? range.end : range.start;
}

} // namespace

int dayBarMinuteAt(double x, double width)
{
    // A bar without width gives minute 0 instead of a division by zero, and a pointer beyond an
    // edge counts as on it. At x = 75 of 300 the minute is 360.
    const double share = width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
    return static_cast<int>(std::round(share * kMinutesPerDay));
}

DragBarTarget pickDayBarTarget(double x, double width, const DayBarRange &range)
{
    const double startX = xOf(range.start, width);
    const double endX = xOf(range.end, width);
    const double toStart = std::abs(x - startX);
    // An infinite distance loses each comparison below, the last one included.
    const double toEnd = range.showEndHandle ? std::abs(x - endX) : std::numeric_limits<double>::infinity();
    // Knobs come before the band, so with both shown a band of up to 44 pixels has no spot that
    // takes the whole range.
    if (toStart <= kGrabRadius && toStart <= toEnd)
        return DragBarTarget::start;
    if (toEnd <= kGrabRadius)
        return DragBarTarget::end;
    if (startX < x && x < endX)
        return DragBarTarget::move;
    return toStart <= toEnd ? DragBarTarget::start : DragBarTarget::end;
}

int dayBarMinuteFor(DragBarTarget target, double x, double width, const DayBarRange &range, double grabOffset)
{
    const int minute = dayBarMinuteAt(x, width);
    // Taken 60 minutes into the range, a pointer at 720 asks for a start of 660; without the
    // offset the start would leap to the pointer.
    const int wanted = target == DragBarTarget::move ? static_cast<int>(std::round(minute - grabOffset)) : minute;
    return kept(target, snapToFiveMinutes(wanted), range);
}

int dayBarStepped(DragBarTarget target, const DayBarRange &range, int steps)
{
    // Snapping comes before stepping, so a minute off the grid lands on it.
    return kept(target, snapToFiveMinutes(minuteOf(target, range)) + steps * kMinuteStep, range);
}

DayBarGeometry dayBarGeometry(double width, int start, int end)
{
    const double s = std::clamp(start / double(kMinutesPerDay), 0.0, 1.0);
    const double e = std::clamp(end / double(kMinutesPerDay), 0.0, 1.0);
    // Five minutes on 300 pixels would be about 1 pixel wide and are drawn as 6. The upper bound
    // is raised to 6 as well, for bars narrower than that.
    const double band = std::clamp(e * width - s * width, kMinimumBand, std::max(width, kMinimumBand));
    // Each part is pushed back inside the bar: a start knob at minute 0 would begin at -10 and is
    // drawn at 0.
    return {.bandLeft = std::clamp(s * width, 0.0, std::max(width - band, 0.0)),
            .bandWidth = band,
            .startKnobLeft = std::clamp(s * width - kStartKnob / 2, 0.0, std::max(width - kStartKnob, 0.0)),
            .endKnobLeft = std::clamp(e * width - kEndKnob / 2, 0.0, std::max(width - kEndKnob, 0.0))};
}

DayBarGeometry lerp(const DayBarGeometry &from, const DayBarGeometry &to, double t)
{
    return {.bandLeft = lerp(from.bandLeft, to.bandLeft, t),
            .bandWidth = lerp(from.bandWidth, to.bandWidth, t),
            .startKnobLeft = lerp(from.startKnobLeft, to.startKnobLeft, t),
            .endKnobLeft = lerp(from.endKnobLeft, to.endKnobLeft, t)};
}

} // namespace velto
