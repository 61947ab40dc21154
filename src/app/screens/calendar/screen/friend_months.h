#pragma once

#include "models/friend.h"
#include "providers/friends/free_day_providers.h"
#include "screens/calendar/friends/friends_together_card.h"
#include "state/async_value.h"
#include "state/subscription.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

using FriendMonthValue = state::AsyncValue<FriendMonthEvents>;

// The friends' entries of the two months the calendar screen shows: the focused month (the grid)
// and the selected day's month (the day panel), followed only while they are needed; otherwise
// both are an empty map that is there at once.
class FriendMonths
{
public:
    FriendMonths(state::Container &container, std::function<void()> changed);

    // Follows the months of these days while `needed`, letting go of months no longer shown.
    // `changed` is not called for the values this brings at once: the caller is refreshing.
    void follow(bool needed, const QDate &focused, const QDate &selected);

    [[nodiscard]] const FriendMonthValue &focused() const { return m_focused.value; }
    [[nodiscard]] const FriendMonthValue &selected() const { return m_selected.value; }

private:
    struct Feed {
        std::optional<QDateTime> month;
        FriendMonthValue value = FriendMonthValue::data({});
        state::Subscription subscription;
    };

    void follow(Feed &feed, const std::optional<QDateTime> &month);

    state::Container &m_container;
    std::function<void()> m_changed;
    Feed m_focused;
    Feed m_selected;
    bool m_following = false;
};

// The colours of the overlay friends, in their order, with an entry on the day in the month's data.
[[nodiscard]] QList<QColor> friendColorsOn(const QList<Friendship> &friends, const FriendMonthEvents &month,
                                           const QDate &day);

// Every entry of the friends on the day in the month's data, friend by friend in list order.
[[nodiscard]] QList<TogetherItem> togetherItemsOn(const QList<Friendship> &friends, const FriendMonthEvents &month,
                                                  const QDate &day);

} // namespace velto
