/*
 * Holds the latest value of one month of friends' entries. Each follow call compares the wanted
 * month with the held one, then either drops the subscription for an empty map or subscribes anew.
 * Values arriving during that call are only stored; later ones also run the callback.
 */
#include "friend_month_feed.h"

#include "providers/friends/friend_providers.h"

#include <utility>

namespace velto {

namespace {

[[nodiscard]] state::AsyncValue<FriendMonthEvents> nobodysMonth()
{
    return state::AsyncValue<FriendMonthEvents>::data({});
}

} // namespace

FriendMonthFeed::FriendMonthFeed(state::Container &container, std::function<void()> onChange)
    : m_container(container), m_onChange(std::move(onChange)), m_value(nobodysMonth())
{
}

void FriendMonthFeed::follow(const QDate &day, bool needed)
{
    const QDate month = needed ? monthKey(day) : QDate();
    // Two invalid dates compare equal, so repeated calls with nothing needed stop here too.
    if (month == m_month)
        return;
    m_month = month;
    if (!needed) {
        m_subscription.cancel();
        m_value = nobodysMonth();
        return;
    }
    // The first value arrives while subscribing; the caller goes on with it, so only later
    // changes are reported.
    m_subscribing = true;
    m_subscription = m_container.listen(
        overlayMonthEventsProvider(month),
        [this](const state::AsyncValue<FriendMonthEvents> &value) {
            m_value = value;
            if (!m_subscribing)
                m_onChange();
        },
        state::Fire::immediately);
    m_subscribing = false;
}

} // namespace velto
