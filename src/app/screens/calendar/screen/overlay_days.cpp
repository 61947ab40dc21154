/*
 * Answers, for one day, which of the given friends have entries and what those entries are. Both
 * queries walk the friends in list order and look up each one's entries by the other person's id,
 * so a friend missing from the month adds nothing.
 */
#include "overlay_days.h"

#include <algorithm>

namespace velto {

namespace {

[[nodiscard]] QList<Event> entriesOn(const FriendMonthEvents &month, const Friendship &relation, const QDate &day)
{
    QList<Event> onDay;
    for (const Event &event : month.value(relation.otherId)) {
        if (event.occursOn(day))
            onDay.append(event);
    }
    return onDay;
}

} // namespace

QList<QColor> friendColorsOn(const QList<Friendship> &friends, const FriendMonthEvents &month, const QDate &day)
{
    QList<QColor> colors;
    for (const Friendship &relation : friends) {
        const QList<Event> entries = month.value(relation.otherId);
        // One match is enough, so a friend with three entries that day still gives one colour.
        if (std::any_of(entries.begin(), entries.end(), [&day](const Event &event) { return event.occursOn(day); }))
            colors.append(friendColorOf(relation));
    }
    return colors;
}

QList<TogetherItem> togetherItemsOn(const QList<Friendship> &friends, const FriendMonthEvents &month, const QDate &day)
{
    QList<TogetherItem> items;
    for (const Friendship &relation : friends) {
        // Here each entry counts: a friend with three entries gives three items in a row.
        for (const Event &event : entriesOn(month, relation, day))
            items.append({relation, event});
    }
    return items;
}

} // namespace velto
