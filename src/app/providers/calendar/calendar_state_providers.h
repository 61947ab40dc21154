#pragma once

#include "models/day_view_mode.h"
#include "state/state.h"

#include <QDate>
#include <QString>

#include <optional>

// What the calendar screens share: the selected day, the colour-theme filter and the day panel's
// view. Kept for the life of the state graph, across sign-in and sign-out.
namespace velto {

// The calendar day in focus; today's date when first read.
class SelectedDayNotifier final : public state::Notifier<QDate>
{
public:
    QDate build(state::Ref &ref) override;
    void select(const QDate &day);
};

// The id of the colour theme the calendar's lists are narrowed to; absent for all themes.
class ThemeFilterNotifier final : public state::Notifier<std::optional<QString>>
{
public:
    // The id the filter menu offers for "all themes"; the same as absent.
    static inline const QString noFilterId = QStringLiteral("__none__");

    std::optional<QString> build(state::Ref &ref) override;
    void select(const std::optional<QString> &themeId);
};

// The day panel's view; screens set the state directly.
class DayViewModeNotifier final : public state::Notifier<DayViewMode>
{
public:
    DayViewMode build(state::Ref &ref) override;
};

extern const state::NotifierProvider<SelectedDayNotifier> selectedDayProvider;
extern const state::NotifierProvider<ThemeFilterNotifier> themeFilterProvider;
extern const state::NotifierProvider<DayViewModeNotifier> dayViewModeProvider;

// Whether the day panel may show its photos view. Off in this version of the program, so the day
// panel always shows the schedule, whatever dayViewModeProvider says.
extern const state::Provider<bool> photoModeEnabledProvider;

} // namespace velto
