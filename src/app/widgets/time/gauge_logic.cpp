/*
 * Works out where a day gauge draws its bars, ticks, dots and marker, and words its time ranges.
 * The functions hold no state and take minutes from 0 to 1440 with a width in pixels. Dots fill
 * the gaps that busyIntervals() finds between free times, while ticks are tested against the bars
 * of gaugeBarSpan(), so they respect a bar's drawn width rather than its exact minutes.
 */
#include "gauge_logic.h"

#include "widgets/motion/lerp.h"

#include <QtMath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kDay = 1440;
constexpr double kKeepClear = 6;
constexpr double kDotPitch = 10.5;
constexpr double kDotRoom = 2.5;
constexpr double kMinimumBar = 6;
constexpr double kMinimumMarker = 18;
constexpr double kBubblePadding = 24;
constexpr double kPointerInset = 12;

double xOf(double minute, double width)
{
    return minute / kDay * width;
}

} // namespace

QList<FreeInterval> busyIntervals(const QList<FreeInterval> &free)
{
    // The sweep below goes from left to right and needs the intervals by start; the caller's list
    // keeps its order.
    QList<FreeInterval> sorted = free;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FreeInterval &a, const FreeInterval &b) { return a.start < b.start; });
    QList<FreeInterval> busy;
    int cursor = 0;
    for (const FreeInterval &interval : sorted) {
        if (interval.start > cursor)
            busy.append({cursor, interval.start});
        // The cursor is the latest free end so far and never goes back. With 540 to 720 and 600 to
        // 660 free it stays at 720, giving busy times of 0 to 540 and 720 to 1440. An empty list
        // makes the whole day busy.
        cursor = std::max(cursor, interval.end);
    }
    if (cursor < kDay)
        busy.append({cursor, static_cast<int>(kDay)});
    return busy;
}

QList<double> gaugeBusyDots(const QList<FreeInterval> &free, double width)
{
    QList<double> dots;
    for (const FreeInterval &busy : busyIntervals(free)) {
        const double startX = xOf(busy.start, width);
        const double endX = xOf(busy.end, width);
        // Dots keep 6 pixels from a free bar but may run up to the gauge's own edges.
        const double first = busy.start == 0 ? 0 : startX + kKeepClear;
        const double last = busy.end >= kDay ? width : endX - kKeepClear;
        const double room = last - first - kDotRoom;
        // Busy from 0 to 480 on 300 pixels spans 0 to 94 once kept clear. The room is 91.5, which
        // holds 8 whole pitches and so 9 dots, centred from 5 to 89.
        const int count = room >= 0 ? static_cast<int>(std::floor(room / kDotPitch)) + 1 : 0;
        // A stretch too short for two dots still gets one, in its true middle.
        if (count <= 1) {
            dots.append((startX + endX) / 2);
            continue;
        }
        const double left = (first + last) / 2 - (count - 1) * kDotPitch / 2;
        for (int index = 0; index < count; ++index)
            dots.append(left + index * kDotPitch);
    }
    return dots;
}

QString gaugeRangeLabel(int start, int end)
{
    if (start < 1 && end > 1439)
        return u"하루 종일"_s;
    const QString from = koreanClock(start);
    QString to = koreanClock(end);
    // When both times begin with the same two characters, the second drops its first three, so the
    // shared beginning is read once. An end at 1440 keeps its full text.
    if (end < kDay && from.left(2) == to.left(2))
        to = to.mid(3);
    return from + u" – "_s + to;
}

std::pair<double, double> gaugeBarSpan(const FreeInterval &interval, double width)
{
    // On 300 pixels 15 minutes would be about 3 wide and become 6. At the end of the day such a
    // bar is moved left to 294 so that it stays inside.
    const double barWidth = std::max(xOf(interval.end - interval.start, width), kMinimumBar);
    const double left = std::clamp(xOf(interval.start, width), 0.0, std::max(width - barWidth, 0.0));
    return {left, barWidth};
}

QList<double> gaugeTicks(const QList<FreeInterval> &free, double width)
{
    QList<double> ticks;
    for (int hour = 3; hour <= 21; hour += 3) {
        const double x = hour / 24.0 * width;
        const bool inside = std::any_of(free.begin(), free.end(), [&](const FreeInterval &interval) {
            const auto [left, barWidth] = gaugeBarSpan(interval, width);
            // On 480 pixels a bar from 540 to 900 covers 180 to 300: hour 12 at 240 gets a tick,
            // while hours 9 and 15 fall on its edges and get none.
            return left + kKeepClear < x && x < left + barWidth - kKeepClear;
        });
        if (inside)
            ticks.append(x);
    }
    return ticks;
}

GaugeMarkerLayout gaugeMarkerLayout(const FreeInterval &marker, double width, double labelWidth)
{
    GaugeMarkerLayout layout;
    if (marker.start <= 0 && marker.end >= kDay) {
        layout.markerWidth = width;
    } else {
        // Widened to at least 18 pixels, then cut to the gauge, which wins when it is narrower
        // than that.
        layout.markerWidth = std::min(std::max(xOf(marker.end - marker.start, width), kMinimumMarker), width);
        layout.markerLeft = std::clamp(xOf(marker.start, width), 0.0, std::max(width - layout.markerWidth, 0.0));
    }
    const double middle = layout.markerLeft + layout.markerWidth / 2;
    layout.bubbleWidth = std::min(labelWidth + kBubblePadding, width);
    // The bubble is centred on the marker until an edge stops it. On 300 pixels a marker from 1380
    // to 1440 is 18 wide at 282, with its middle at 291; a bubble of 100 would start at 241 and is
    // held at 200.
    layout.bubbleLeft = std::clamp(middle - layout.bubbleWidth / 2, 0.0, std::max(width - layout.bubbleWidth, 0.0));
    // Counted from the bubble's left edge and kept 12 pixels from both its ends: in that example
    // 91 becomes 88. For a bubble under 24 wide the upper bound is raised to 12, so the bounds
    // stay in order.
    layout.pointer = std::clamp(middle - layout.bubbleLeft, kPointerInset,
                                std::max(layout.bubbleWidth - kPointerInset, kPointerInset));
    return layout;
}

GaugeMarkerLayout lerp(const GaugeMarkerLayout &from, const GaugeMarkerLayout &to, double t)
{
    return {.markerLeft = lerp(from.markerLeft, to.markerLeft, t),
            .markerWidth = lerp(from.markerWidth, to.markerWidth, t),
            .bubbleLeft = lerp(from.bubbleLeft, to.bubbleLeft, t),
            .bubbleWidth = lerp(from.bubbleWidth, to.bubbleWidth, t),
            .pointer = lerp(from.pointer, to.pointer, t)};
}

} // namespace velto
