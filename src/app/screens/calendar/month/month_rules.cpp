/*
 * Computes calendar slots, pager indexes and row heights from dates and sizes alone, keeping no
 * state.
 */
#include "month_rules.h"

#include <algorithm>
#include <cmath>

namespace velto {

int leadingBlanks(const QDate &month)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0.
    return QDate(month.year(), month.month(), 1).dayOfWeek() % 7;
}

int weekRows(const QDate &month)
{
    return (month.daysInMonth() + leadingBlanks(month) + 6) / 7;
}

int monthIndex(const QDate &day)
{
    return (day.year() - calendarFirstDay.year()) * 12 + day.month() - 1;
}

QDate monthOfIndex(int index)
{
    return calendarFirstDay.addMonths(index);
}

int monthCount()
{
    return monthIndex(calendarLastDay) + 1;
}

bool isCompactGrid(double width)
{
    return std::isfinite(width) && width / 7 < wideColumnFrom;
}

int wideRowHeight(std::optional<double> available, const QDate &month)
{
    if (!available || !std::isfinite(*available))
        return defaultWideRowHeight;
    // For 600 px and 5 rows: (600 - 64 - 28) / 5 = 101.6, floored to 101.
    const double row = (*available - monthHeaderAllowance - wideWeekdayRowHeight) / weekRows(month);
    return static_cast<int>(std::floor(std::clamp(row, 64.0, 140.0)));
}

} // namespace velto
