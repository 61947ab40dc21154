/*
 * Filters the events to one day, sorts them once, then deals them out to the themes and puts
 * whatever is left in a final group.
 */
#include "pick_groups.h"

#include <algorithm>

namespace velto {

QList<PickGroup> pickGroups(const QList<Event> &events, const QList<EventTheme> &themes, const QDate &day)
{
    QList<Event> shown;
    for (const Event &event : events)
        if (event.occursOn(day))
            shown.append(event);
    // Events that compare equal keep the order of the incoming list. An input of 14:00, all-day,
    // 09:00 becomes all-day, 09:00, 14:00, and each group inherits that order.
    std::ranges::stable_sort(shown, [](const Event &a, const Event &b) {
        if (a.allDay != b.allDay)
            return a.allDay;
        return a.startAt < b.startAt;
    });
    QList<PickGroup> groups;
    for (const EventTheme &theme : themes) {
        PickGroup group{theme, {}};
        for (const Event &event : shown)
            if (event.themeId == theme.id)
                group.events.append(event);
        if (!group.events.isEmpty())
            groups.append(std::move(group));
    }
    PickGroup unthemed{std::nullopt, {}};
    for (const Event &event : shown) {
        // A theme id missing from the list counts as no theme; without this check such an event
        // would appear in no group.
        const bool known = event.themeId && std::ranges::any_of(themes, [&event](const EventTheme &theme) {
                               return theme.id == *event.themeId;
                           });
        if (!known)
            unthemed.events.append(event);
    }
    if (!unthemed.events.isEmpty())
        groups.append(std::move(unthemed));
    return groups;
}

} // namespace velto
