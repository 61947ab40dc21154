#include "calendar_background_providers.h"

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
    return buildFrom(ref, calendarBackgroundPrefsProvider);
}

void CalendarBackgroundNotifier::update(const CalendarBackground &background)
{
    store(background);
}

void CalendarBackgroundNotifier::clear()
{
    update(CalendarBackground{});
}

const state::NotifierProvider<CalendarBackgroundNotifier> calendarBackgroundProvider =
    state::notifierProvider<CalendarBackgroundNotifier>("calendarBackgroundProvider");

WidgetPhotos WidgetPhotosNotifier::build(state::Ref &ref)
{
    return buildFrom(ref, widgetPhotoPrefsProvider);
}

void WidgetPhotosNotifier::update(WidgetKind kind, const WidgetPhoto &photo)
{
    if (photo == state().of(kind))
        return;
    store(state().with_(kind, photo));
}

const state::NotifierProvider<WidgetPhotosNotifier> widgetPhotosProvider =
    state::notifierProvider<WidgetPhotosNotifier>("widgetPhotosProvider");

const state::Provider<std::optional<CalendarBackground>> activeCalendarBackgroundProvider =
    state::provider<std::optional<CalendarBackground>>(
        "activeCalendarBackgroundProvider", [](state::Ref &ref) -> std::optional<CalendarBackground> {
            const CalendarBackground background = ref.watch(calendarBackgroundProvider);
            if (!background.fileName)
                return std::nullopt;
            return background;
        });

const state::Family<state::Provider<std::optional<CalendarBackground>>, WidgetKind> widgetBackgroundProvider =
    state::providerFamily<std::optional<CalendarBackground>, WidgetKind>(
        "widgetBackgroundProvider", [](state::Ref &ref, const WidgetKind &kind) {
            return ref.watch(widgetPhotosProvider).of(kind).resolve(ref.watch(calendarBackgroundProvider));
        });

} // namespace velto
