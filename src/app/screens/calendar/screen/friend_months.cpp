/*
 * Keeps two month subscriptions, one for the focused day and one for the selected day, and turns a
 * month's entries into colours and card items for a single day. The public follow works out both
 * months and hands each to the private one, which touches a feed only when its month changes. The
 * callbacks store values in the feeds, and the query functions work purely on the data passed in.
 */
#include "friend_months.h"

#include "providers/friends/friend_providers.h"
#include "state/state.h"

#include <algorithm>

namespace velto {

namespace {

[[nodiscard]] QList<Event> entriesOn(const FriendMonthEvents &month, const Friendship &relation, const QDate &day)
{
    // Occurrence is asked for with the day's local midnight; a friend without entries in the map
    // yields an empty list.
    const QDateTime midnight(day, QTime(0, 0));
    QList<Event> onDay;
    for (const Event &event : month.value(relation.otherId)) {
        if (event.occursOn(midnight))
            onDay.append(event);
    }
    return onDay;
}

} // namespace

FriendMonths::FriendMonths(state::Container &container, std::function<void()> changed)
    : m_container(container), m_changed(std::move(changed))
{
}

void FriendMonths::follow(bool needed, const QDate &focused, const QDate &selected)
{
    const auto monthOf = [needed](const QDate &day) {
        return needed ? std::optional<QDateTime>(monthKey(QDateTime(day, QTime(0, 0)))) : std::nullopt;
    };
    // Stays set across both feeds, so values delivered while either one subscribes are stored
    // without calling back into the caller.
    m_following = true;
    follow(m_focused, monthOf(focused));
    follow(m_selected, monthOf(selected));
    m_following = false;
}

void FriendMonths::follow(Feed &feed, const std::optional<QDateTime> &month)
{
    if (feed.month == month)
        return;
    feed.month = month;
    if (!month) {
        feed.subscription = {};
        feed.value = FriendMonthValue::data({});
        return;
    }
    // The new month is listened to before the old one is let go, so a month both feeds share is
    // never dropped and fetched again in between.
    feed.subscription = m_container.listen(
        overlayMonthEventsProvider(*month),
        [this, &feed](const FriendMonthValue &value) {
            feed.value = value;
            if (!m_following)
                m_changed();
        },
        state::Fire::immediately);
}

QList<QColor> friendColorsOn(const QList<Friendship> &friends, const FriendMonthEvents &month, const QDate &day)
{
    QList<QColor> colors;
    for (const Friendship &relation : friends) {
        if (!entriesOn(month, relation, day).isEmpty())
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
