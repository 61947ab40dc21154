#pragma once

#include "models/birthday.h"
#include "models/calendar_background.h"
#include "models/day_photo.h"
#include "models/day_view_mode.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "providers/calendar/calendar_friends.h"
#include "state/state.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// Everything the calendar screen shows of the program's state, taken together: the screen
// refreshes once per turn however many of these changed in it (a sign-in swaps four lists at once).
struct CalendarInputs {
    QDate selected;
    QList<Event> events;
    // Whether `events` is the whole list yet, not only the months the calendar opens on.
    bool wholeList = false;
    QList<EventTheme> themes;
    std::optional<QString> themeFilter;
    bool photoMode = false;
    DayViewMode viewMode = DayViewMode::schedule;
    QList<DayPhoto> photos;
    QList<DayNote> notes;
    QList<BirthdayEntry> birthdays;
    // None until the folder is known.
    std::optional<QString> photoFolder;
    int photoFilesVersion = 0;
    // The picture behind the month, while one is chosen.
    std::optional<CalendarBackground> background;
    CalendarFriends friends;

    // The day panel's view: the schedule unless photo mode is on.
    [[nodiscard]] DayViewMode dayViewMode() const { return photoMode ? viewMode : DayViewMode::schedule; }
};

// The lists as their last good values, so that a list loading again is no change here.
extern const state::Provider<CalendarInputs> calendarInputsProvider;

} // namespace velto
