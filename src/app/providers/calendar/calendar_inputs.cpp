#include "calendar_inputs.h"

#include "base/pending_events_wait.h"
#include "models/time_range.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"

#include <utility>

namespace velto {

namespace {

template <typename T>
[[nodiscard]] T latestOf(state::Ref &ref, const state::AsyncProvider<T> &provider)
{
    return ref.watch(provider, [](const state::AsyncValue<T> &value) { return value.latestOr({}); });
}

[[nodiscard]] QCoro::Task<std::optional<QList<Event>>> daysOf(std::shared_ptr<EventRepository> events, QDate first,
                                                              QDate last)
{
    auto read = events->readDays(first, last);
    co_return co_await std::move(read);
}

// The entries of the months the calendar opens on: today's and the two beside it, as its grid keeps
// them built.
const state::AsyncProvider<std::optional<QList<Event>>> openingEventsProvider =
    state::asyncProvider<std::optional<QList<Event>>>(
        "openingEventsProvider",
        [](state::Ref &ref) {
            const QDate today = veltoNow().date();
            const QDate month(today.year(), today.month(), 1);
            return daysOf(ref.watch(eventRepositoryProvider), month.addMonths(-1), month.addMonths(2).addDays(-1));
        },
        state::Options{.autoDispose = true});

[[nodiscard]] bool cameOrFailed(const state::AsyncValue<std::optional<QList<Event>>> &value)
{
    return value.hasValue() || value.hasError();
}

[[nodiscard]] QCoro::Task<bool> dueOnceHandled(bool openingRead)
{
    if (!openingRead)
        co_return false;
    co_await afterRepaint();
    co_return true;
}

// Whether the calendar asks for the whole list yet: once the opening months came and the events
// posted by then were handled, the repaint that shows them among them, and then what that repaint
// posted, so that reading and converting every row holds up neither the repaint nor its frame.
const state::AsyncProvider<bool> wholeListDueProvider = state::asyncProvider<bool>(
    "wholeListDueProvider",
    [](state::Ref &ref) {
        // Only whether they came: their reading again for another user is no change here.
        return dueOnceHandled(ref.watch(openingEventsProvider, &cameOrFailed));
    },
    state::Options{.autoDispose = true});

// The whole list once it is in. Before, the opening months' entries: read first, and the whole
// list only asked for once they are shown, so the calendar shows them without waiting for every row.
[[nodiscard]] std::pair<QList<Event>, bool> calendarEvents(state::Ref &ref)
{
    if (!ref.watch(openingEventsProvider, &cameOrFailed))
        return {};
    const bool due =
        ref.watch(wholeListDueProvider, [](const state::AsyncValue<bool> &value) { return value.latestOr(false); });
    std::optional<QList<Event>> all =
        due ? ref.watch(eventsProvider, [](const state::AsyncValue<QList<Event>> &value) { return value.latest(); })
            : std::nullopt;
    if (all)
        return {std::move(*all), true};
    return {ref.watch(openingEventsProvider,
                      [](const state::AsyncValue<std::optional<QList<Event>>> &value) {
                          return value.latest().value_or(std::nullopt).value_or(QList<Event>());
                      }),
            false};
}

} // namespace

const state::Provider<CalendarInputs> calendarInputsProvider = state::provider<CalendarInputs>(
    "calendarInputsProvider",
    [](state::Ref &ref) {
        auto [events, wholeList] = calendarEvents(ref);
        return CalendarInputs{
            .selected = ref.watch(selectedDayProvider),
            .events = std::move(events),
            .wholeList = wholeList,
            .themes = latestOf(ref, themesProvider),
            .themeFilter = ref.watch(themeFilterProvider),
            .photoMode = ref.watch(photoModeEnabledProvider),
            .viewMode = ref.watch(dayViewModeProvider),
            .photos = latestOf(ref, photosProvider),
            .notes = latestOf(ref, notesProvider),
            .birthdays = ref.watch(birthdayEntriesProvider),
            .photoFolder =
                ref.watch(photoDirProvider, [](const state::AsyncValue<QString> &folder) { return folder.latest(); }),
            .photoFilesVersion = ref.watch(photoFilesVersionProvider),
            .background = ref.watch(activeCalendarBackgroundProvider),
            .friends = heldCalendarFriends(ref),
        };
    },
    state::Options{.autoDispose = true});

} // namespace velto
