#pragma once

#include "providers/friends/free_day_providers.h"
#include "state/state.h"

#include <QDate>

#include <functional>

namespace velto {

// One month of the compared friends' entries (overlayMonthEventsProvider) as the graph has it,
// followed only while the calendar needs it; otherwise an empty map that is there at once.
class FriendMonthFeed
{
public:
    FriendMonthFeed(state::Container &container, std::function<void()> onChange);

    // Follows the month of `day` while `needed`. A new month is listened to before the old one is
    // let go, so a month that two feeds share is never dropped and fetched again in between.
    void follow(const QDate &day, bool needed);
    [[nodiscard]] const state::AsyncValue<FriendMonthEvents> &value() const { return m_value; }

private:
    state::Container &m_container;
    std::function<void()> m_onChange;
    // Invalid while nothing is followed.
    QDate m_month;
    state::AsyncValue<FriendMonthEvents> m_value;
    state::Subscription m_subscription;
    bool m_subscribing = false;
};

} // namespace velto
