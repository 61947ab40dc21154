#pragma once

#include "models/friend.h"
#include "providers/friends/free_day_providers.h"
#include "screens/calendar/friends/friends_together_card.h"

#include <QColor>
#include <QDate>
#include <QList>

// What the friends laid over the user's calendar have on a day, from a month of their entries.
namespace velto {

// The colours of the friends, in their order, who have an entry on the day.
[[nodiscard]] QList<QColor> friendColorsOn(const QList<Friendship> &friends, const FriendMonthEvents &month,
                                           const QDate &day);

// Every entry of the friends on the day, friend by friend in list order.
[[nodiscard]] QList<TogetherItem> togetherItemsOn(const QList<Friendship> &friends, const FriendMonthEvents &month,
                                                  const QDate &day);

} // namespace velto
