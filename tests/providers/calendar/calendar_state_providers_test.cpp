/*
 * Checks the small pieces of state behind the calendar screen: the selected day, the theme filter,
 * the day panel's mode and the photo switch. Each test takes a fresh container, changes a value
 * through its notifier and reads it back.
 */
#include "models/time_range.h"
#include "providers/calendar/calendar_state_providers.h"
#include "support/state_fixture.h"
#include "support/test_values.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using CalendarState = test::StateTest;

TEST_F(CalendarState, TheSelectedDayStartsTodayAndIsAlwaysADate)
{
    // The clock is a replaceable global, so it is kept here and put back for the tests that
    // follow.
    const auto systemClock = veltoNow;
    // Half a minute before midnight still belongs to 7 March; a day found by rounding would come
    // out as 8 March.
    veltoNow = [] { return test::at(2026, 3, 7, 23, 59, 30); };
    const auto container = makeContainer();
    EXPECT_EQ(container->read(selectedDayProvider), QDate(2026, 3, 7));
    veltoNow = systemClock;

    container->notifier(selectedDayProvider).select(QDate(2026, 11, 2));
    EXPECT_EQ(container->read(selectedDayProvider), QDate(2026, 11, 2));
}

TEST_F(CalendarState, EveryNewDayIsToldEvenWhereTheClockSkipsTheirMidnights)
{
    // Where the clock changes at midnight, these spring days have no 00:00.
    const QList<QDate> days{QDate(2026, 3, 8), QDate(2025, 3, 9), QDate(2025, 3, 10), QDate(2025, 3, 9)};
    const auto container = makeContainer();
    QList<QDate> told;
    const state::Subscription listening =
        container->listen(selectedDayProvider, [&told](const QDate &day) { told.append(day); });
    for (const QDate &day : days) {
        container->notifier(selectedDayProvider).select(day);
        // Settling after each selection gives every day a delivery of its own; selections made in
        // one turn could be merged.
        settle();
        EXPECT_EQ(container->read(selectedDayProvider), day);
    }
    // The last day repeats the second, so a day that was told before has to be told again when it
    // returns.
    EXPECT_EQ(told, days);
}

TEST_F(CalendarState, TheThemeFilterTreatsTheNoneIdAsAllThemes)
{
    const auto container = makeContainer();
    EXPECT_FALSE(container->read(themeFilterProvider).has_value());
    // Each pair is the id selected and the filter expected. The match is exact: __none__ clears
    // the filter, while __NONE__ passes through as an ordinary id.
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {u"work"_s, u"work"_s},       {u"__none__"_s, std::nullopt},  {u"home"_s, u"home"_s},
        {std::nullopt, std::nullopt}, {u"__NONE__"_s, u"__NONE__"_s},
    };
    // One container serves all the cases, so both clearing cases follow a real id and must remove
    // it.
    for (const auto &[selected, expected] : cases) {
        container->notifier(themeFilterProvider).select(selected);
        EXPECT_EQ(container->read(themeFilterProvider), expected) << selected.value_or(u"<none>"_s).toStdString();
    }
}

TEST_F(CalendarState, TheDayPanelShowsTheScheduleAndPhotosStayOff)
{
    const auto container = makeContainer();
    EXPECT_EQ(container->read(dayViewModeProvider), DayViewMode::schedule);
    container->notifier(dayViewModeProvider).setState(DayViewMode::photos);
    EXPECT_EQ(container->read(dayViewModeProvider), DayViewMode::photos);
    // The switch stays off although the mode was just set to photos: the two are independent.
    EXPECT_FALSE(container->read(photoModeEnabledProvider));
}

} // namespace
} // namespace velto
