/*
 * Decides which friends are compared, fetches their entries for a month and joins them with the
 * user's own to find the common free days. With the overlay on, the visible overlay friends are
 * compared; otherwise the picked candidates are, and only while free-day mode is on.
 * overlayMonthEventsProvider starts one fetch per friend and lets gathered() collect them, and
 * monthFreeDaysProvider adds the entries of eventsProvider to the result.
 */
#include "free_day_providers.h"

#include "friend_overlay_providers.h"
#include "friend_providers.h"
#include "providers/data/data_providers.h"

#include <vector>

namespace velto {

namespace {

[[nodiscard]] QStringList idsOf(const QList<Friendship> &friends)
{
    QStringList ids;
    ids.reserve(friends.size());
    for (const Friendship &relation : friends)
        ids.append(relation.otherId);
    return ids;
}

// Only the ids are watched: a friend's new colour changes no month.
[[nodiscard]] QStringList comparedFriendIds(state::Ref &ref)
{
    // The overlay comes before the mode: with both on, the visible friends are compared and the
    // picks are not looked at.
    if (ref.watch(friendOverlayEnabledProvider))
        return ref.watch(activeOverlayFriendsProvider, idsOf);
    if (ref.watch(freeDayModeProvider))
        return ref.watch(freeDayFriendsProvider, idsOf);
    return {};
}

// Every fetch was started before the first wait, so they run side by side.
[[nodiscard]] QCoro::Task<FriendMonthEvents> gathered(QStringList friendIds,
                                                      std::vector<QCoro::Task<QList<Event>>> fetches)
{
    FriendMonthEvents months;
    // The two lists run in parallel, fetches[i] belonging to friendIds[i], so they must have the
    // same length and order. Waiting by index also fills the map in the friends' order, whichever
    // fetch ends first.
    for (std::size_t index = 0; index < fetches.size(); ++index) {
        // Declared outside the try, so that a failed fetch still leaves an empty list to insert
        // under the friend's id.
        QList<Event> events;
        try {
            events = co_await std::move(fetches[index]);
        } catch (const state::OutdatedComputation &) {
            // This is no failure of one friend's fetch, so it ends the whole gathering and does
            // not become an empty list.
            throw;
        } catch (...) {
            // That friend's days count as free; the others still show, and the friend's own
            // provider keeps the failure and retries.
        }
        months.insert(friendIds.at(static_cast<qsizetype>(index)), std::move(events));
    }
    co_return months;
}

} // namespace

bool FreeDayModeNotifier::build(state::Ref &)
{
    return false;
}

const state::NotifierProvider<FreeDayModeNotifier> freeDayModeProvider =
    state::notifierProvider<FreeDayModeNotifier>("freeDayModeProvider");

OrderedSet<QString> FreeDayPickNotifier::build(state::Ref &)
{
    return {};
}

void FreeDayPickNotifier::toggle(const QString &friendId)
{
    // The change is made on a copy and handed to setState(), so it goes out as a new state.
    OrderedSet<QString> next = state();
    next.toggle(friendId);
    setState(std::move(next));
}

const state::NotifierProvider<FreeDayPickNotifier> freeDayPickProvider =
    state::notifierProvider<FreeDayPickNotifier>("freeDayPickProvider");

const state::Provider<QList<Friendship>> freeDayCandidatesProvider =
    state::provider<QList<Friendship>>("freeDayCandidatesProvider", [](state::Ref &ref) {
        return ref.watch(friendOverlayEnabledProvider) ? ref.watch(activeOverlayFriendsProvider)
                                                       : ref.watch(overlayFriendsProvider);
    });

const state::Provider<QList<Friendship>> freeDayFriendsProvider =
    state::provider<QList<Friendship>>("freeDayFriendsProvider", [](state::Ref &ref) {
        QList<Friendship> friends = ref.watch(freeDayCandidatesProvider);
        // The candidates are already the visible friends here. Returning before the picks are
        // watched means that toggling a pick does not compute the list again while the overlay is
        // on.
        if (ref.watch(friendOverlayEnabledProvider))
            return friends;
        const OrderedSet<QString> picked = ref.watch(freeDayPickProvider);
        // Filtering the candidates by the picks, and not the reverse, keeps the candidates' order.
        friends.removeIf([&picked](const Friendship &relation) { return !picked.contains(relation.otherId); });
        return friends;
    });

const state::Family<state::AsyncProvider<FriendMonthEvents>, QDate> overlayMonthEventsProvider =
    state::asyncFamily<FriendMonthEvents, QDate>(
        "overlayMonthEventsProvider",
        [](state::Ref &ref, const QDate &month) {
            const QStringList friendIds = comparedFriendIds(ref);
            // Brings the day to the 1st, so that 1 May and 17 May ask friendEventsProvider with
            // the same key and share its fetch.
            const QDate key = monthKey(month);
            std::vector<QCoro::Task<QList<Event>>> fetches;
            fetches.reserve(static_cast<std::size_t>(friendIds.size()));
            for (const QString &friendId : friendIds)
                fetches.push_back(ref.future(friendEventsProvider(FriendMonth{.friendId = friendId, .month = key})));
            // The ids and the fetches go in by value, since the coroutine can outlive the locals
            // of this function.
            return gathered(friendIds, std::move(fetches));
        },
        state::Options{.autoDispose = true});

const state::Family<state::Provider<std::optional<QList<FreeDay>>>, QDate> monthFreeDaysProvider =
    state::providerFamily<std::optional<QList<FreeDay>>, QDate>(
        "monthFreeDaysProvider",
        [](state::Ref &ref, const QDate &month) -> std::optional<QList<FreeDay>> {
            const std::optional<FriendMonthEvents> friends = ref.watch(overlayMonthEventsProvider(month)).latest();
            std::optional<QList<Event>> own = ref.watch(eventsProvider).latest();
            if (!friends || !own)
                return std::nullopt;
            // The user's own list goes first, followed by one list per friend. With nobody to
            // compare, the friends' map is present but empty, and the result rests on the user's
            // own entries alone.
            QList<QList<Event>> lists{std::move(*own)};
            lists.append(friends->values());
            return monthFreeDays(month, lists);
        },
        state::Options{.autoDispose = true});

void fetchOverlayMonthAgain(state::Container &container, const QDate &day)
{
    // Reaches the entry keyed by the 1st. A watcher that passed another day of the month as its
    // key has an entry of its own, which this leaves alone.
    container.invalidate(overlayMonthEventsProvider(monthKey(day)));
}

} // namespace velto
