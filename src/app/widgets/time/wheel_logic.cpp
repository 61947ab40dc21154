/*
 * Converts between a minute of the day and wheel rows with floored modulo, so that rows far from
 * the origin or below zero still land in 0 to 11.
 */
#include "wheel_logic.h"

#include "minute_steps.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kLoop = 12;
} // namespace

int snapToWheelMinute(int value)
{
    // The modulo comes after the snapping, since 1438 snaps up to 1440 and has to become 0.
    return floorMod(snapToFiveMinutes(value), kMinutesPerDay);
}

WheelRows wheelRowsOf(int snappedMinute)
{
    // Adding 11 puts 12 o'clock on the last row: minute 0 gives row 11, and 780 gives (13 + 11)
    // mod 12 = 0, which reads 1.
    return {.halfDay = snappedMinute > 719 ? 1 : 0,
            .hour = floorMod(snappedMinute / 60 + kLoop - 1, kLoop),
            .minute = snappedMinute % 60 / kMinuteStep};
}

int minuteOfWheels(int halfDayRow, int hourRow, int minuteRow)
{
    const int hour = floorMod(floorMod(hourRow, kLoop) + 1, kLoop);
    const int minute = floorMod(minuteRow, kLoop) * kMinuteStep;
    return (hour + (halfDayRow == 1 ? kLoop : 0)) * 60 + minute;
}

int shortestRoll(int current, int target)
{
    int delta = target - floorMod(current, kLoop);
    // From row 7211 to target 0 the difference is -11, which becomes +1 and leads to 7212. A
    // difference of exactly 6 keeps its sign.
    if (delta > kLoop / 2)
        delta -= kLoop;
    else if (delta < -kLoop / 2)
        delta += kLoop;
    return current + delta;
}

QString halfDayRowText(int row)
{
    return row == 0 ? u"오전"_s : u"오후"_s;
}

QString hourRowText(int row)
{
    return QString::number(floorMod(row, kLoop) + 1);
}

QString minuteRowText(int row)
{
    return u"%1"_s.arg(floorMod(row, kLoop) * kMinuteStep, 2, 10, QLatin1Char('0'));
}

WheelRowLook wheelRowLook(double distance)
{
    const double d = std::abs(distance);
    return {
        .selected = d < 0.5, .opacity = std::clamp(1 - 0.38 * d, 0.16, 1.0), .fontSize = 24 - 3.2 * std::min(d, 2.0)};
}

} // namespace velto
