#include "calendar_state_providers.h"

#include "models/event.h"
#include "models/time_range.h"

namespace velto {

QDateTime SelectedDayNotifier::build(state::Ref &)
{
    return dateOnly(veltoNow());
}

void SelectedDayNotifier::select(const QDateTime &day)
{
    setState(dateOnly(day));
}

std::optional<QString> ThemeFilterNotifier::build(state::Ref &)
{
    return std::nullopt;
}

void ThemeFilterNotifier::select(const std::optional<QString> &themeId)
{
    setState(themeId == noFilterId ? std::nullopt : themeId);
}

DayViewMode DayViewModeNotifier::build(state::Ref &)
{
    return DayViewMode::schedule;
}

const state::NotifierHolder<SelectedDayNotifier> selectedDayProvider =
    state::notifierProvider<SelectedDayNotifier>("selectedDayProvider");
const state::NotifierHolder<ThemeFilterNotifier> themeFilterProvider =
    state::notifierProvider<ThemeFilterNotifier>("themeFilterProvider");
const state::NotifierHolder<DayViewModeNotifier> dayViewModeProvider =
    state::notifierProvider<DayViewModeNotifier>("dayViewModeProvider");

const state::Holder<bool> photoModeEnabledProvider =
    state::provider<bool>("photoModeEnabledProvider", [](state::Ref &) { return false; });

} // namespace velto
