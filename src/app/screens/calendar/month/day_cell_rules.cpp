/*
 * Works out the texts, counts and sizes of day cells as plain functions of their arguments, with
 * no state kept between calls.
 */
#include "day_cell_rules.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString unpaddedDayKey(const QDate &day)
{
    return u"%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day());
}

DoneCount doneCountOf(const QList<Event> &events)
{
    const auto done = std::count_if(events.begin(), events.end(), [](const Event &event) { return event.done; });
    return {static_cast<int>(done), static_cast<int>(events.size())};
}

ChipFit fitChips(double height, int entries)
{
    // Too low an area stays empty: not even the more line.
    if (entries <= 0 || height < chipHeight)
        return {};
    // Drops chips until they fit along with the more line. For 5 entries in a height of 60, 3
    // chips need 72 + 18 and 2 need 48 + 18, so 1 is shown and 4 are hidden. With 2 entries 48 is
    // enough, as no line is needed.
    int shown = std::min(entries, maxChips);
    while (shown > 0 && shown * chipStep + (shown < entries ? moreLineRoom : 0) > height)
        --shown;
    return {shown, entries - shown};
}

QString moreLineText(int hidden)
{
    return u"+%1개 더"_s.arg(hidden);
}

double narrowCellSide(double offeredWidth)
{
    // NaN would pass through std::clamp unchanged, so it is caught first.
    if (!std::isfinite(offeredWidth))
        return narrowCellFullSide;
    // A width of 35 gives 33, 20 gives 24 and 50 gives 38.
    return std::clamp(offeredWidth - 2, 24.0, narrowCellFullSide);
}

} // namespace velto
