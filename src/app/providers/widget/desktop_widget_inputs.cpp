/*
 * Joins calendar lists, sign-in state, background and widget settings into the one value the
 * desktop card draws. Each source is watched, so a change in it runs the builder again. The
 * background joins only after the photo folder is known, because its picture path is built from
 * both.
 */
#include "desktop_widget_inputs.h"

#include "images/picture_file.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "providers/widget/widget_providers.h"

namespace velto {

namespace {

template <typename T>
[[nodiscard]] T latestOf(state::Ref &ref, const state::AsyncProvider<T> &provider)
{
    // Until a first value has arrived, the default T stands in, which for the providers used here
    // is an empty list.
    return ref.watch(provider, [](const state::AsyncValue<T> &value) { return value.latestOr({}); });
}

[[nodiscard]] bool isSignedOut(state::Ref &ref)
{
    // Two layers: the outer optional is empty until the sign-in state is first known, the inner
    // one when nobody is signed in. Only a known absence counts, so the card does not claim a
    // sign-out during start-up.
    const std::optional<std::optional<AppUser>> user = ref.watch(
        authUserProvider, [](const state::AsyncValue<std::optional<AppUser>> &value) { return value.latest(); });
    const bool hasBackend = ref.watch(authServiceProvider) != nullptr;
    return user.has_value() && !user->has_value() && hasBackend;
}

} // namespace

const state::Provider<std::optional<CalendarBackground>> desktopWidgetBackgroundProvider =
    state::provider<std::optional<CalendarBackground>>("desktopWidgetBackgroundProvider", [](state::Ref &ref) {
        return ref.watch(widgetBackgroundProvider(WidgetKind::desktop));
    });

const state::Provider<DesktopWidgetInputs> desktopWidgetInputsProvider = state::provider<DesktopWidgetInputs>(
    "desktopWidgetInputsProvider",
    [](state::Ref &ref) {
        DesktopWidgetInputs inputs{
            .events = latestOf(ref, eventsProvider),
            .themes = latestOf(ref, themesProvider),
            .notes = latestOf(ref, notesProvider),
            .birthdays = ref.watch(birthdayEntriesProvider),
            .signedOut = isSignedOut(ref),
            .background = std::nullopt,
            .photoFile = std::nullopt,
            .opacity = ref.watch(widgetModeProvider, [](const WidgetSettings &settings) { return settings.opacity; }),
            .pinned = ref.watch(widgetModeProvider, [](const WidgetSettings &settings) { return settings.pinned; }),
        };
        const std::optional<QString> folder =
            ref.watch(photoDirProvider, [](const state::AsyncValue<QString> &value) { return value.latest(); });
        // The folder is already watched, so its arrival runs this again and only then is the
        // background followed.
        if (!folder)
            return inputs;
        inputs.background = ref.watch(desktopWidgetBackgroundProvider);
        if (inputs.background)
            inputs.photoFile = photoFilePath(folder, inputs.background->fileName);
        return inputs;
    },
    state::Options{.autoDispose = true});

} // namespace velto
