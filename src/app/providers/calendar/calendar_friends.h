#pragma once

#include "base/ordered_map.h"
#include "models/friend.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::state {
class Ref;
} // namespace velto::state

namespace velto {

// Everything the calendar screen derives from the friend providers and the friend whose calendar the
// user chose; worked out here only, so that every piece of the screen agrees. The calendar's inputs
// hold one as the providers hold it (heldCalendarFriends); the screen works out the rest with derived().
struct CalendarFriends {
    bool servicePresent = false;
    // Derived, the friend lists are empty without a friend service; the overlay's only with the
    // overlay on.
    QList<Friendship> overlayFriends;
    OrderedSet<QString> visibleIds;
    bool overlayOn = false;
    QList<Friendship> activeOverlayFriends;
    QList<Friendship> candidates;
    QList<Friendship> freeDayFriends;
    bool freeDayMode = false;
    // The mode is on and somebody can be picked.
    bool freeDayActive = false;
    // Free days are searched with the overlay off and nobody picked yet.
    bool nobodyPicked = false;
    // The picker row picks friends for the search instead of showing their calendars.
    bool pickMode = false;
    // Some friends' months have to be fetched: the overlay's friends, or the picked ones.
    bool monthsNeeded = false;
    bool friendsLoading = false;
    // As the user chose it; kept after the friendship ended.
    std::optional<QString> viewedFriendId;
    // That friend among the overlay friends; none while the own calendar is shown.
    std::optional<Friendship> viewedFriend;

    // This one as the providers hold it, with the screen's rules applied.
    [[nodiscard]] CalendarFriends derived(const std::optional<QString> &viewedFriendId) const;

    // Where a person stands in the picker row: 0 for the user and for someone not in it, else the
    // friend's place among the overlay friends plus 1.
    [[nodiscard]] int slotOf(const std::optional<QString> &friendId) const;
    [[nodiscard]] OrderedSet<QString> pickedIds() const;
    // The key of the calendar shown: "view-me" or "view-friend-" and the friend's user id.
    [[nodiscard]] QString viewKey() const;
};

// The friend providers' values as one computation watches them.
[[nodiscard]] CalendarFriends heldCalendarFriends(state::Ref &ref);

} // namespace velto
