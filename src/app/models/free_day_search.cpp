/*
 * Finds the free day to jump to within one month and writes its label. A single pass returns at
 * the first match after the selected day and remembers the earliest match for wrapping round.
 */
#include "free_day_search.h"

#include "models/korean_format.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

std::optional<QDate> nextCommonFreeDay(const QDate &monthFirst, const QList<FreeDay> &month, const QDate &selected,
                                       const QDate &today)
{
    std::optional<QDate> earliest;
    for (qsizetype index = 0; index < month.size(); ++index) {
        const QDate day = monthFirst.addDays(index);
        if (day < today || !month[index].isFreeDay())
            continue;
        if (day > selected)
            return day;
        // Reached only for days up to and including the selected one, so the selected day itself
        // can be the result.
        if (!earliest)
            earliest = day;
    }
    return earliest;
}

QString freeDayJumpLabel(const QDate &day)
{
    return koreanMonthDay(day) + u' ' + koreanWeekdayLetter(day.dayOfWeek());
}

} // namespace velto
