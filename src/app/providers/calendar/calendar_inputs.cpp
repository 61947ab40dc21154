#include "calendar_inputs.h"

#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"

namespace velto {

namespace {

template <typename T>
[[nodiscard]] T latestOf(state::Ref &ref, const state::AsyncProvider<T> &provider)
{
    return ref.watch(provider, [](const state::AsyncValue<T> &value) { return value.latestOr({}); });
}

} // namespace

const state::Provider<CalendarInputs> calendarInputsProvider = state::provider<CalendarInputs>(
    "calendarInputsProvider",
    [](state::Ref &ref) {
        return CalendarInputs{
            .selected = ref.watch(selectedDayProvider),
            .events = latestOf(ref, eventsProvider),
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
