#include "overlay_days.h"

#include <algorithm>

namespace velto {

namespace {

[[nodiscard]] QList<Event> entriesOn(const FriendMonthEvents &month, const Friendship &relation, const QDate &day)
{
    const QDateTime midnight(day, QTime(0, 0));
    QList<Event> onDay;
    for (const Event &event : month.value(relation.otherId)) {
        if (event.occursOn(midnight))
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
        const QDateTime midnight(day, QTime(0, 0));
        if (std::any_of(entries.begin(), entries.end(),
                        [&midnight](const Event &event) { return event.occursOn(midnight); }))
            colors.append(friendColorOf(relation));
    }
    return colors;
}

QList<TogetherItem> togetherItemsOn(const QList<Friendship> &friends, const FriendMonthEvents &month, const QDate &day)
{
    QList<TogetherItem> items;
    for (const Friendship &relation : friends) {
        for (const Event &event : entriesOn(month, relation, day))
            items.append({relation, event});
    }
    return items;
}

} // namespace velto
