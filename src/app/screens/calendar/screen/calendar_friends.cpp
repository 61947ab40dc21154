/*
 * Gathers the friend-related provider values the calendar depends on into one FriendHolding, then
 * derives from it a snapshot the screen can draw from. Each watched value is copied into the
 * holding before `changed` runs, so whoever derives a snapshot in that callback sees the new
 * value. The snapshot settles how service, overlay, free day mode and viewed friend combine, and
 * its methods answer from that copy alone without asking the providers again. The watches write to
 * the holding by reference, so it has to outlive them.
 */
#include "calendar_friends.h"

#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "state/state.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// `field` is a pointer to member, which lets one template fill members of different types. The
// value is stored before `changed` is called.
template <typename V, typename Field>
void follow(state::Watcher &watcher, const state::Holder<V> &holder, Field field, FriendHolding &holding,
            const std::function<void()> &changed)
{
    watcher.watch(holder, [&holding, field, changed](const auto &value) {
        holding.*field = value;
        changed();
    });
}

} // namespace

void watchFriendHolding(state::Watcher &watcher, FriendHolding &holding, std::function<void()> changed)
{
    // Only the presence of the service is kept, so the holding never shares ownership of it.
    watcher.watch(
        friendServiceProvider, [](const std::shared_ptr<FriendService> &service) { return service != nullptr; },
        [&holding, changed](bool present) {
            holding.servicePresent = present;
            changed();
        });
    watcher.watch(
        friendshipsProvider, [](const state::AsyncValue<QList<Friendship>> &value) { return value.isLoading(); },
        [&holding, changed](bool loading) {
            holding.friendshipsLoading = loading;
            changed();
        });
    follow(watcher, overlayFriendsProvider, &FriendHolding::overlayFriends, holding, changed);
    follow(watcher, visibleFriendsProvider, &FriendHolding::visibleIds, holding, changed);
    follow(watcher, friendOverlayEnabledProvider, &FriendHolding::overlayOn, holding, changed);
    follow(watcher, activeOverlayFriendsProvider, &FriendHolding::activeOverlayFriends, holding, changed);
    follow(watcher, freeDayCandidatesProvider, &FriendHolding::candidates, holding, changed);
    follow(watcher, freeDayFriendsProvider, &FriendHolding::freeDayFriends, holding, changed);
    follow(watcher, freeDayModeProvider, &FriendHolding::freeDayMode, holding, changed);
}

CalendarFriends CalendarFriends::of(const FriendHolding &holding, const std::optional<QString> &viewedFriendId)
{
    const bool service = holding.servicePresent;
    CalendarFriends friends{.servicePresent = service,
                            .overlayFriends = service ? holding.overlayFriends : QList<Friendship>{},
                            .visibleIds = holding.visibleIds,
                            .overlayOn = holding.overlayOn,
                            .activeOverlayFriends =
                                service && holding.overlayOn ? holding.activeOverlayFriends : QList<Friendship>{},
                            .candidates = service ? holding.candidates : QList<Friendship>{},
                            .freeDayFriends = service ? holding.freeDayFriends : QList<Friendship>{},
                            .freeDayMode = holding.freeDayMode,
                            .friendsLoading = holding.friendshipsLoading,
                            .viewedFriendId = viewedFriendId};
    // These flags build on one another, so their order matters. With the mode on, two candidates,
    // the overlay off and nobody picked, freeDayActive, pickMode and nobodyPicked are true while
    // monthsNeeded stays false.
    friends.freeDayActive = friends.freeDayMode && !friends.candidates.isEmpty();
    friends.pickMode = friends.freeDayActive && !friends.overlayOn;
    friends.nobodyPicked = friends.pickMode && friends.freeDayFriends.isEmpty();
    friends.monthsNeeded = friends.overlayOn ? !friends.activeOverlayFriends.isEmpty()
                                             : friends.freeDayMode && !friends.freeDayFriends.isEmpty();
    // An empty viewedFriendId equals no string, so it finds nobody. An id missing from
    // overlayFriends also leaves viewedFriend empty.
    const auto viewed =
        std::find_if(friends.overlayFriends.begin(), friends.overlayFriends.end(),
                     [&viewedFriendId](const Friendship &relation) { return viewedFriendId == relation.otherId; });
    if (viewed != friends.overlayFriends.end())
        friends.viewedFriend = *viewed;
    return friends;
}

// Slot 0 is the own calendar and friends start at 1, so the second friend in the list gives 2. An
// id not found counts as 0 too.
int CalendarFriends::slotOf(const std::optional<QString> &friendId) const
{
    if (!friendId)
        return 0;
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

// Built from the friend actually found rather than from viewedFriendId, so an id without a
// matching friend falls back to the own view.
QString CalendarFriends::viewKey() const
{
    return viewedFriend ? u"view-friend-"_s + viewedFriend->otherId : u"view-me"_s;
}

} // namespace velto
