#pragma once

#include "models/free_day.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace velto {

// The pure rules of the time gauge: which times are busy, where its bars, ticks, dots, marker and
// bubble go on a strip of a given width, and the label of a time range.

// The busy intervals between the free ones (which may be unsorted, overlapping or touching), in
// order; no free interval at all leaves the whole day busy.
[[nodiscard]] QList<FreeInterval> busyIntervals(const QList<FreeInterval> &free);

// The x positions of the busy dots on a strip `width` wide: 10.5 pixels apart, centred on each
// busy stretch, 6 pixels away from the bars beside it but reaching the strip's ends; one dot in
// the middle of a stretch too short for two.
[[nodiscard]] QList<double> gaugeBusyDots(const QList<FreeInterval> &free, double width);

// "하루 종일" for the whole day, else the two clock times joined by an en dash; the end drops the
// half-day word it shares with the start, unless it is midnight ("오전 9시 – 10시").
[[nodiscard]] QString gaugeRangeLabel(int start, int end);

// The free interval's bar on the strip: at least 6 pixels wide and kept on the strip.
[[nodiscard]] std::pair<double, double> gaugeBarSpan(const FreeInterval &interval, double width);

// The x positions of the 3-hourly ticks that lie inside a bar by more than 6 pixels.
[[nodiscard]] QList<double> gaugeTicks(const QList<FreeInterval> &free, double width);

// Where the plan marker and its bubble go on a strip `width` wide, for a label `labelWidth` wide.
struct GaugeMarkerLayout {
    double markerLeft = 0;
    double markerWidth = 0;
    double bubbleLeft = 0;
    double bubbleWidth = 0;
    double pointer = 0; // the pointer's x inside the bubble

    friend bool operator==(const GaugeMarkerLayout &, const GaugeMarkerLayout &) = default;
};

[[nodiscard]] GaugeMarkerLayout gaugeMarkerLayout(const FreeInterval &marker, double width, double labelWidth);

[[nodiscard]] GaugeMarkerLayout lerp(const GaugeMarkerLayout &from, const GaugeMarkerLayout &to, double t);

} // namespace velto
