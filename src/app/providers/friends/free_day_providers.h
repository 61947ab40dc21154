#pragma once

#include "base/ordered_map.h"
#include "models/event.h"
#include "models/free_day.h"
#include "models/friend.h"
#include "state/state.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The calendar's free-day search: the mode, the friends picked for it, and the month's events of
// the friends whose days are compared. The mode and the picks watch nothing, so they last as
// long as the graph, across sign-in and sign-out.
namespace velto {

// Whether the calendar is in free-day mode; the calendar sets the state directly.
class FreeDayModeNotifier final : public state::Notifier<bool>
{
public:
    bool build(state::Ref &ref) override;
};

extern const state::NotifierProvider<FreeDayModeNotifier> freeDayModeProvider;

// The user ids of the friends picked for the search.
class FreeDayPickNotifier final : public state::Notifier<OrderedSet<QString>>
{
public:
    OrderedSet<QString> build(state::Ref &ref) override;
    void toggle(const QString &friendId);
};

extern const state::NotifierProvider<FreeDayPickNotifier> freeDayPickProvider;

// The friends the user may pick: the visible overlay friends with the overlay on, else every
// accepted friend.
extern const state::Provider<QList<Friendship>> freeDayCandidatesProvider;

// The friends whose days are compared: every candidate with the overlay on, else the picked
// candidates, in the candidates' order. Picks of someone who is no candidate have no effect.
extern const state::Provider<QList<Friendship>> freeDayFriendsProvider;

// Friend's user id to that friend's entries of the month.
using FriendMonthEvents = OrderedMap<QString, QList<Event>>;

// Keyed by any day of the month (callers use monthKey): the month's entries of the visible
// overlay friends with the overlay on, else of the free-day friends while free-day mode is on,
// else of nobody. Each friend's month is fetched side by side through friendEventsProvider; a
// friend whose fetch failed gets an empty list, so the map itself never fails. Computed again
// only when the set of friends changes, not when one of them gets another colour.
extern const state::Family<state::AsyncProvider<FriendMonthEvents>, QDate> overlayMonthEventsProvider;

// Asks for the shown friends' entries of the day's month anew (a retry after a failed load).
void fetchOverlayMonthAgain(state::Container &container, const QDate &day);

// The common free time of every day of the month, the 1st first, for the user's own entries and
// those of overlayMonthEventsProvider for the month; none while either has no value yet. Days
// before today are the calendar's to leave out.
extern const state::Family<state::Provider<std::optional<QList<FreeDay>>>, QDate> monthFreeDaysProvider;

} // namespace velto
