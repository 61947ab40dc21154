/*
 * Holds the calendar's shared choices in notifiers, each starting from a fixed rule: today, no
 * theme filter, the schedule. Changes go through setState(), and photo mode is a constant false.
 */
#include "calendar_state_providers.h"

#include "models/time_range.h"

namespace velto {

QDate SelectedDayNotifier::build(state::Ref &)
{
    return veltoNow().date();
}

void SelectedDayNotifier::select(const QDate &day)
{
    setState(day);
}

std::optional<QString> ThemeFilterNotifier::build(state::Ref &)
{
    return std::nullopt;
}

void ThemeFilterNotifier::select(const std::optional<QString> &themeId)
{
    // The menu's "__none__" is stored as absent, so watchers have one form of "no filter" to test.
    // An absent id differs from "__none__" and passes through as it is.
    setState(themeId == noFilterId ? std::nullopt : themeId);
}

DayViewMode DayViewModeNotifier::build(state::Ref &)
{
    return DayViewMode::schedule;
}

const state::NotifierProvider<SelectedDayNotifier> selectedDayProvider =
    state::notifierProvider<SelectedDayNotifier>("selectedDayProvider");
const state::NotifierProvider<ThemeFilterNotifier> themeFilterProvider =
    state::notifierProvider<ThemeFilterNotifier>("themeFilterProvider");
const state::NotifierProvider<DayViewModeNotifier> dayViewModeProvider =
    state::notifierProvider<DayViewModeNotifier>("dayViewModeProvider");

const state::Provider<bool> photoModeEnabledProvider =
    state::provider<bool>("photoModeEnabledProvider", [](state::Ref &) { return false; });

} // namespace velto
