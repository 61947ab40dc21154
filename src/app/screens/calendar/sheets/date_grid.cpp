/*
 * Does the arithmetic of a month grid and keeps a bounded set of picked dates, with no widgets
 * involved.
 */
#include "date_grid.h"

#include "screens/calendar/month/month_rules.h"

#include <algorithm>

namespace velto {

MonthLayout MonthLayout::of(const QDate &anyDayOfMonth)
{
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    MonthLayout grid;
    grid.offset = leadingBlanks(first);
    grid.days = first.daysInMonth();
    grid.rows = weekRows(first);
    return grid;
}

std::optional<int> MonthLayout::dayAt(int row, int column) const
{
    // With offset 3, row 0 column 3 gives 0 + 3 - 3 + 1 = 1, the 1st; column 2 gives 0, which is
    // no day.
    const int day = row * 7 + column - offset + 1;
    if (day < 1 || day > days)
        return std::nullopt;
    return day;
}

void MultiDatePick::toggle(const QDate &day)
{
    // Removal comes before the limit check, so a full pick can still be reduced.
    if (m_days.removeOne(day)) {
        m_refused = false;
        return;
    }
    if (m_days.size() >= m_limit) {
        m_refused = true;
        return;
    }
    m_days.append(day);
    m_refused = false;
}

QList<QDate> MultiDatePick::sorted() const
{
    QList<QDate> days = m_days;
    std::sort(days.begin(), days.end());
    return days;
}

} // namespace velto
