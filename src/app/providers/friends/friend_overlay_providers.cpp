/*
 * Narrows the relations in two steps: overlayFriendsProvider keeps the accepted friends and
 * colours them, and activeOverlayFriendsProvider keeps those whose ids are in the visible set.
 * That set belongs to the notifier, which gives its base class the OverlayPrefs functions to load
 * and edit it. Each step watches its sources, so a new relation, colour or visibility reaches the
 * lists by itself.
 */
#include "friend_overlay_providers.h"

#include "friend_color_providers.h"
#include "friend_providers.h"

namespace velto {

const state::Provider<std::shared_ptr<OverlayPrefs>> overlayPrefsProvider =
    state::provider<std::shared_ptr<OverlayPrefs>>("overlayPrefsProvider",
                                                   [](state::Ref &) { return std::make_shared<SharedOverlayPrefs>(); });

VisibleFriendsNotifier::VisibleFriendsNotifier()
    : PerUserPrefsNotifier(overlayPrefsProvider, &OverlayPrefs::loadVisible, &OverlayPrefs::editVisible)
{
}

void VisibleFriendsNotifier::toggle(const QString &friendId)
{
    // The direction is settled from the current state, so the edit passed on is a plain removal or
    // addition and not a flip.
    change(isOn(friendId) ? removing(friendId) : adding(friendId));
}

void VisibleFriendsNotifier::only(const QString &friendId)
{
    // The edit ignores the set it is given: with a and b shown, only(c) leaves just c. The id is
    // captured by copy, so the edit does not depend on the caller's string.
    change([friendId](const OrderedSet<QString> &) { return OrderedSet<QString>{friendId}; });
}

bool VisibleFriendsNotifier::isOn(const QString &friendId) const
{
    return state().contains(friendId);
}

const state::NotifierProvider<VisibleFriendsNotifier> visibleFriendsProvider =
    state::notifierProvider<VisibleFriendsNotifier>("visibleFriendsProvider");

const state::Provider<QList<Friendship>> overlayFriendsProvider =
    state::provider<QList<Friendship>>("overlayFriendsProvider", [](state::Ref &ref) {
        QList<Friendship> friends = ref.watch(friendshipsProvider).latestOr({});
        friends.removeIf([](const Friendship &relation) { return relation.state != FriendshipState::friend_; });
        return applyFriendColors(std::move(friends), ref.watch(friendColorsProvider));
    });

const state::Provider<QList<Friendship>> activeOverlayFriendsProvider =
    state::provider<QList<Friendship>>("activeOverlayFriendsProvider", [](state::Ref &ref) {
        QList<Friendship> friends = ref.watch(overlayFriendsProvider);
        const OrderedSet<QString> visible = ref.watch(visibleFriendsProvider);
        // An id in the visible set that belongs to no accepted friend shows nobody, but it is not
        // taken out of the set here.
        friends.removeIf([&visible](const Friendship &relation) { return !visible.contains(relation.otherId); });
        return friends;
    });

const state::Provider<bool> friendOverlayEnabledProvider =
    state::provider<bool>("friendOverlayEnabledProvider", [](state::Ref &) { return false; });

} // namespace velto
