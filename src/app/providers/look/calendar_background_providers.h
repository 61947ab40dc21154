#pragma once

#include "models/calendar_background.h"
#include "models/widget_photo.h"
#include "services/prefs/calendar_background_prefs.h"
#include "services/prefs/widget_photo_prefs.h"
#include "state/state.h"
#include "stored_setting_notifier.h"

#include <memory>
#include <optional>

// The calendar's background picture and each widget's picture choice: settings of the
// installation, the same whoever is signed in.
namespace velto {

extern const state::Provider<std::shared_ptr<CalendarBackgroundPrefs>> calendarBackgroundPrefsProvider;
extern const state::Provider<std::shared_ptr<WidgetPhotoPrefs>> widgetPhotoPrefsProvider;

// The calendar's background. A change is in effect at once; the task it gives tells whether the
// store keeps it, and may be dropped by a caller that need not know.
class CalendarBackgroundNotifier final : public StoredSettingNotifier<CalendarBackground, CalendarBackgroundPrefs>
{
public:
    CalendarBackground build(state::Ref &ref) override;
    // Takes and saves a background that differs from the current one.
    QCoro::Task<bool> update(CalendarBackground background, Unkept unkept = Unkept::stays);
    // Back to no picture and the default settings; deleting the picture's file is the caller's.
    QCoro::Task<bool> clear();
};

extern const state::NotifierProvider<CalendarBackgroundNotifier> calendarBackgroundProvider;

// Each widget kind's picture choice, changed as the calendar's background is.
class WidgetPhotosNotifier final : public StoredSettingNotifier<WidgetPhotos, WidgetPhotoPrefs>
{
public:
    WidgetPhotos build(state::Ref &ref) override;
    // Takes a choice for `kind` that differs from its current one and saves what changed.
    QCoro::Task<bool> update(WidgetKind kind, const WidgetPhoto &photo, Unkept unkept = Unkept::stays);
};

extern const state::NotifierProvider<WidgetPhotosNotifier> widgetPhotosProvider;

// The calendar's background while it has a picture.
extern const state::Provider<std::optional<CalendarBackground>> activeCalendarBackgroundProvider;

// The background a widget of this kind draws, none when its choice comes to no picture.
extern const state::Family<state::Provider<std::optional<CalendarBackground>>, WidgetKind> widgetBackgroundProvider;

} // namespace velto
