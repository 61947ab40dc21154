/*
 * Gathers the chat, account and friend providers into one value for the social views. The steps
 * build on each other: the visible rooms decide which people and plans are kept, and the plans
 * give the waiting counts, so the assignments must stay in this order.
 */
#include "social_inputs.h"

#include "providers/account/account_providers.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/friends/friend_color_providers.h"

namespace velto {

const state::Provider<SocialInputs> socialInputsProvider = state::provider<SocialInputs>(
    "socialInputsProvider",
    [](state::Ref &ref) {
        const auto rooms = ref.watch(conversationsProvider);
        // No room is listed before the hidden ones are known: one would show for a moment.
        const OrderedMap<QString, qint64> hidden = ref.watch(hiddenChatsProvider);
        const bool hiddenKnown = ref.watch(hiddenChatsReadProvider);
        SocialInputs tab{
            .hasService = ref.watch(chatServiceProvider) != nullptr,
            .myId = ref.watch(signedInUserIdProvider).value_or(QString()),
            .visible = hiddenKnown ? visibleRooms(rooms.latestOr({}), hidden) : QList<Conversation>(),
            .muted = ref.watch(mutedChatsProvider),
            .friendColors = ref.watch(friendColorsProvider),
        };
        // Loading is reported only while there is nothing to show, so a reload with rooms already
        // listed does not count. Until the hidden rooms are known the list is empty, so this is
        // true.
        tab.loading = (rooms.isLoading() || !hiddenKnown) && tab.visible.isEmpty();
        tab.people = roomPeople(tab.visible, tab.myId, tab.friendColors);
        tab.plans = planViews(ref.watch(upcomingPlansProvider).latestOr({}), tab.visible, tab.people, tab.myId);
        tab.waiting = waitingCounts(tab.plans);
        return tab;
    },
    state::Options{.autoDispose = true});

} // namespace velto
