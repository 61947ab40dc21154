#include "calendar_background_providers.h"

#include "background_save.h"
#include "base/scheduler.h"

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
    m_prefs = ref.read(calendarBackgroundPrefsProvider);
    // After the build: a store that answers at once must not change the state inside it.
    ref.scheduler().post([this, alive = alive(), prefs = m_prefs] {
        if (alive)
            launchTask(load(prefs));
    });
    return CalendarBackground{};
}

void CalendarBackgroundNotifier::update(const CalendarBackground &background)
{
    if (background == state())
        return;
    setState(background);
    saveInBackground(m_prefs, background);
}

void CalendarBackgroundNotifier::clear()
{
    update(CalendarBackground{});
}

QCoro::Task<> CalendarBackgroundNotifier::load(std::shared_ptr<CalendarBackgroundPrefs> prefs)
{
    const state::AliveToken alive = this->alive();
    const CalendarBackground stored = co_await prefs->load();
    if (!alive || stored == CalendarBackground{})
        co_return;
    setState(stored);
}

const state::NotifierProvider<CalendarBackgroundNotifier> calendarBackgroundProvider =
    state::notifierProvider<CalendarBackgroundNotifier>("calendarBackgroundProvider");

WidgetPhotos WidgetPhotosNotifier::build(state::Ref &ref)
{
    m_prefs = ref.read(widgetPhotoPrefsProvider);
    ref.scheduler().post([this, alive = alive(), prefs = m_prefs] {
        if (alive)
            launchTask(load(prefs));
    });
    return WidgetPhotos{};
}

void WidgetPhotosNotifier::update(WidgetKind kind, const WidgetPhoto &photo)
{
    if (photo == state().of(kind))
        return;
    const WidgetPhotos next = state().with_(kind, photo);
    setState(next);
    saveInBackground(m_prefs, next);
}

QCoro::Task<> WidgetPhotosNotifier::load(std::shared_ptr<WidgetPhotoPrefs> prefs)
{
    const state::AliveToken alive = this->alive();
    const WidgetPhotos stored = co_await prefs->load();
    if (!alive || stored == WidgetPhotos{})
        co_return;
    setState(stored);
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
