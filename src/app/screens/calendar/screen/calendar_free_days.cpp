/*
 * Works out the common free time of the focused month and, when it is another one, of the selected
 * day's month. The constructor does this once from the inputs, and the grid's and the card's
 * questions then look up their day in the results. Lists that have not come yet count as empty
 * there, which would make days look free, so paintsFree and card check for them before they ask
 * freeOf.
 */
#include "calendar_free_days.h"

#include "models/day_photo.h"
#include "models/free_day_search.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] QDate firstOfMonth(const QDate &day)
{
    return {day.year(), day.month(), 1};
}

[[nodiscard]] bool sameMonth(const QDate &a, const QDate &b)
{
    return a.year() == b.year() && a.month() == b.month();
}

} // namespace

std::optional<QString> NotFreeDayChoice::label() const
{
    if (!target)
        return std::nullopt;
    return freeDayJumpLabel(*target);
}

// monthOf reads m_inputs, so that member has to stay declared before m_focused. A selected day in
// the focused month needs no second result, and m_selected stays empty.
CalendarFreeDays::CalendarFreeDays(FreeDayInputs inputs)
    : m_inputs(std::move(inputs)), m_focused(monthOf(m_inputs.focusedMonth, m_inputs.focused))
{
    if (!sameMonth(m_inputs.selected, m_inputs.focused))
        m_selected = monthOf(m_inputs.selectedMonth, m_inputs.selected);
}

CalendarFreeDays::MonthFree CalendarFreeDays::monthOf(const std::optional<FriendMonthEvents> &data,
                                                      const QDate &day) const
{
    const FriendMonthEvents friends = data.value_or(FriendMonthEvents());
    QList<QList<Event>> lists{m_inputs.ownEvents.value_or(QList<Event>())};
    lists.reserve(m_inputs.friends.size() + 1);
    // A friend missing from the data adds an empty list and so counts as free all month.
    for (const Friendship &relation : m_inputs.friends)
        lists.append(friends.value(relation.otherId));
    const QDate first = firstOfMonth(day);
    return {.first = first, .days = monthFreeDays(first, lists)};
}

// The pointer leads into this object's own members and is valid only as long as they are.
const CalendarFreeDays::MonthFree *CalendarFreeDays::monthFor(const QDate &day) const
{
    if (sameMonth(day, m_focused.first))
        return &m_focused;
    if (m_selected && sameMonth(day, m_selected->first))
        return &*m_selected;
    return nullptr;
}

FriendMonthEvents CalendarFreeDays::dataFor(const QDate &day) const
{
    if (sameMonth(day, m_inputs.focused))
        return m_inputs.focusedMonth.value_or(FriendMonthEvents());
    if (sameMonth(day, m_inputs.selected))
        return m_inputs.selectedMonth.value_or(FriendMonthEvents());
    return {};
}

FreeDay CalendarFreeDays::freeOf(const QDate &day) const
{
    if (const MonthFree *month = monthFor(day))
        return month->days.at(month->first.daysTo(day));
    // No friend's entries are known outside the two months.
    const QList<QList<Event>> lists{m_inputs.ownEvents.value_or(QList<Event>())};
    return commonFreeOn(day, lists);
}

bool CalendarFreeDays::paintsFree(const QDate &day) const
{
    // Only the focused month's data is checked, so this answers for days of that month.
    if (m_inputs.nobodyPicked || day < m_inputs.today || !m_inputs.focusedMonth || !m_inputs.ownEvents)
        return false;
    return freeOf(day).isFreeDay();
}

QSet<QString> CalendarFreeDays::focusedFreeDays() const
{
    QSet<QString> keys;
    for (qsizetype index = 0; index < m_focused.days.size(); ++index) {
        const QDate day = m_focused.first.addDays(index);
        if (paintsFree(day))
            keys.insert(dayKey(day));
    }
    return keys;
}

std::optional<QDate> CalendarFreeDays::jumpTarget() const
{
    // Never null: the selected day lies in the focused month, or the constructor worked out its
    // month.
    const MonthFree *month = monthFor(m_inputs.selected);
    return nextCommonFreeDay(month->first, month->days, m_inputs.selected, m_inputs.today);
}

// The order of the checks counts: without friends there is nothing to wait for, and before the
// lists are in, freeOf could call a busy day free. A past day gets the not-free card even if
// nobody was busy on it.
FreeDayCardChoice CalendarFreeDays::card() const
{
    if (m_inputs.nobodyPicked)
        return FreeDayPickHint{};
    if (!m_inputs.selectedMonth || !m_inputs.ownEvents)
        return FreeDayLoading{};
    const QDate &day = m_inputs.selected;
    const FreeDay free = freeOf(day);
    const bool past = day < m_inputs.today;
    if (past || !free.isFreeDay())
        return NotFreeDayChoice{.past = past, .target = jumpTarget()};
    QStringList names{u"나"_s};
    for (const Friendship &relation : m_inputs.friends)
        names.append(relation.nickname);
    return FreeDayChoice{.names = names, .free = free};
}

} // namespace velto
