/*
 * Holds the background of the calendar and the picture choices of the widgets as state that is
 * loaded from and saved to preference stores. Both notifiers leave loading, comparing and saving
 * to StoredSettingNotifier and add just the shape of their value. The derived providers at the end
 * watch them and work out what is to be drawn, so they follow a change before its write has
 * finished.
 */
#include "calendar_background_providers.h"

#include <utility>

namespace velto {

const state::Provider<std::shared_ptr<CalendarBackgroundPrefs>> calendarBackgroundPrefsProvider =
    state::provider<std::shared_ptr<CalendarBackgroundPrefs>>("calendarBackgroundPrefsProvider", [](state::Ref &) {
        return std::make_shared<SharedCalendarBackgroundPrefs>();
    });

const state::Provider<std::shared_ptr<WidgetPhotoPrefs>> widgetPhotoPrefsProvider =
    state::provider<std::shared_ptr<WidgetPhotoPrefs>>(
        "widgetPhotoPrefsProvider", [](state::Ref &) { return std::make_shared<SharedWidgetPhotoPrefs>(); });

CalendarBackground CalendarBackgroundNotifier::build(state::Ref &ref)
{
    // Gives the default value first; the stored one arrives later through a posted load, and is
    // dropped if the user has changed the setting by then.
    return buildFrom(ref, calendarBackgroundPrefsProvider);
}

QCoro::Task<bool> CalendarBackgroundNotifier::update(CalendarBackground background, Unkept unkept)
{
    return keep(std::move(background), unkept);
}

QCoro::Task<bool> CalendarBackgroundNotifier::clear()
{
    // Goes through update(), so clearing a background that is already the default writes nothing
    // and answers true.
    return update(CalendarBackground{});
}

const state::NotifierProvider<CalendarBackgroundNotifier> calendarBackgroundProvider =
    state::notifierProvider<CalendarBackgroundNotifier>("calendarBackgroundProvider");

WidgetPhotos WidgetPhotosNotifier::build(state::Ref &ref)
{
    return buildFrom(ref, widgetPhotoPrefsProvider);
}

QCoro::Task<bool> WidgetPhotosNotifier::update(WidgetKind kind, const WidgetPhoto &photo, Unkept unkept)
{
    // Unchanged for the kind: nothing to write, even where the stored form would spell it anew.
    WidgetPhotos next = photo == state().of(kind) ? state() : state().with_(kind, photo);
    // With the choice unchanged, next equals the state, so keep() answers true without a write.
    // Otherwise it passes the old and the new value to the store, which can then write what
    // differs.
    return keep(std::move(next), unkept);
}

const state::NotifierProvider<WidgetPhotosNotifier> widgetPhotosProvider =
    state::notifierProvider<WidgetPhotosNotifier>("widgetPhotosProvider");

const state::Provider<std::optional<CalendarBackground>> activeCalendarBackgroundProvider =
    state::provider<std::optional<CalendarBackground>>(
        "activeCalendarBackgroundProvider", [](state::Ref &ref) -> std::optional<CalendarBackground> {
            const CalendarBackground background = ref.watch(calendarBackgroundProvider);
            // Without a file name, zoom, dim and the like have nothing to apply to, so readers get
            // none and need not check the name themselves.
            if (!background.fileName)
                return std::nullopt;
            return background;
        });

const state::Family<state::Provider<std::optional<CalendarBackground>>, WidgetKind> widgetBackgroundProvider =
    state::providerFamily<std::optional<CalendarBackground>, WidgetKind>(
        "widgetBackgroundProvider", [](state::Ref &ref, const WidgetKind &kind) {
            // Both are watched because the choice is resolved against the calendar's background: a
            // change of either has the widget's background worked out anew.
            return ref.watch(widgetPhotosProvider).of(kind).resolve(ref.watch(calendarBackgroundProvider));
        });

} // namespace velto
