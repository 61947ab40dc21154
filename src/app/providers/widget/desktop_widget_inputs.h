#pragma once

#include "models/birthday.h"
#include "models/calendar_background.h"
#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// The desktop card's background: the widget photo chosen for the desktop widget, if any.
extern const state::Provider<std::optional<CalendarBackground>> desktopWidgetBackgroundProvider;

// What the desktop widget's card shows of the program's state, taken together.
struct DesktopWidgetInputs {
    QList<Event> events;
    QList<EventTheme> themes;
    QList<DayNote> notes;
    QList<BirthdayEntry> birthdays;
    // A configured backend with nobody signed in; without a backend never.
    bool signedOut = false;
    // The background and its picture's full path, once the photo folder is known; no path for a
    // stored name that is not one the program writes.
    std::optional<CalendarBackground> background;
    std::optional<QString> photoFile;
    // Of the widget settings, each followed alone.
    double opacity = 0;
    bool pinned = false;
};

// The lists as their last good values, so that a list loading again is no change here.
extern const state::Provider<DesktopWidgetInputs> desktopWidgetInputsProvider;

} // namespace velto
