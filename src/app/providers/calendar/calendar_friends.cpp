/*
 * Gathers the friend side of the calendar in two steps. heldCalendarFriends() watches the
 * providers and copies their values unchanged; derived() then returns a second copy with the
 * screen's rules applied and the viewed friend looked up. The lookups read whatever their own
 * object holds, so they follow those rules only when called on the derived copy.
 */
#include "calendar_friends.h"

#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "state/state.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

CalendarFriends heldCalendarFriends(state::Ref &ref)
{
    // The service and the friendships are reduced to a yes or no, so only a change of that answer
    // matters here. The fields not named here keep their defaults until derived() fills them.
    return {
        .servicePresent = ref.watch(friendServiceProvider,
                                    [](const std::shared_ptr<FriendService> &service) { return service != nullptr; }),
        .overlayFriends = ref.watch(overlayFriendsProvider),
        .visibleIds = ref.watch(visibleFriendsProvider),
        .overlayOn = ref.watch(friendOverlayEnabledProvider),
        .activeOverlayFriends = ref.watch(activeOverlayFriendsProvider),
        .candidates = ref.watch(freeDayCandidatesProvider),
        .freeDayFriends = ref.watch(freeDayFriendsProvider),
        .freeDayMode = ref.watch(freeDayModeProvider),
        .friendsLoading = ref.watch(
            friendshipsProvider, [](const state::AsyncValue<QList<Friendship>> &value) { return value.isLoading(); }),
    };
}

CalendarFriends CalendarFriends::derived(const std::optional<QString> &viewedId) const
{
    CalendarFriends friends = *this;
    if (!servicePresent) {
        friends.overlayFriends.clear();
        friends.candidates.clear();
        friends.freeDayFriends.clear();
    }
    // The lists are emptied before the flags below are worked out, because the flags read the
    // emptied copies. With free-day mode on, the overlay off, two candidates and nobody picked,
    // freeDayActive, pickMode and nobodyPicked are true and monthsNeeded is false.
    if (!servicePresent || !overlayOn)
        friends.activeOverlayFriends.clear();
    friends.freeDayActive = friends.freeDayMode && !friends.candidates.isEmpty();
    friends.pickMode = friends.freeDayActive && !friends.overlayOn;
    friends.nobodyPicked = friends.pickMode && friends.freeDayFriends.isEmpty();
    friends.monthsNeeded = friends.overlayOn ? !friends.activeOverlayFriends.isEmpty()
                                             : friends.freeDayMode && !friends.freeDayFriends.isEmpty();
    friends.viewedFriendId = viewedId;
    friends.viewedFriend.reset();
    // Searches the list as emptied above, so without a service no friend is found, though
    // viewedFriendId stays. An absent id equals no friend's id.
    const auto viewed = std::find_if(friends.overlayFriends.begin(), friends.overlayFriends.end(),
                                     [&viewedId](const Friendship &relation) { return viewedId == relation.otherId; });
    if (viewed != friends.overlayFriends.end())
        friends.viewedFriend = *viewed;
    return friends;
}

int CalendarFriends::slotOf(const std::optional<QString> &friendId) const
{
    if (!friendId)
        return 0;
    // The third overlay friend, at index 2, gets slot 3; slot 0 is left for the user.
    for (qsizetype index = 0; index < overlayFriends.size(); ++index) {
        if (overlayFriends[index].otherId == *friendId)
            return static_cast<int>(index) + 1;
    }
    return 0;
}

OrderedSet<QString> CalendarFriends::pickedIds() const
{
    OrderedSet<QString> ids;
    for (const Friendship &relation : freeDayFriends)
        ids.insert(relation.otherId);
    return ids;
}

QString CalendarFriends::viewKey() const
{
    // Goes by the friend found, not by viewedFriendId, so a chosen friend no longer in the list
    // gives "view-me".
    return viewedFriend ? u"view-friend-"_s + viewedFriend->otherId : u"view-me"_s;
}

} // namespace velto
