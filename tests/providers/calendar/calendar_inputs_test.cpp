/*
 * Drives the provider that joins events, themes, photos, notes, the selected day and the theme
 * filter into one value for the calendar, and checks what a listener hears when several of those
 * change together. A test builds a container, lets the store's loads end, and then counts or
 * inspects the deliveries. Settling comes first because a load that ends late would otherwise be
 * counted with the change under test.
 */
#include "providers/calendar/calendar_inputs.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "support/fixed_now.h"
#include "support/scripted_account.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The calendar's inputs over the local store, with an account the test signs in.
class CalendarInputsTest : public test::StateTest
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without its data
    // folder.
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Keeps the order of the events, so a comparison with an expected list checks the order as
    // well as the content.
    [[nodiscard]] QStringList titlesOf(const CalendarInputs &inputs) const
    {
        QStringList titles;
        for (const Event &event : inputs.events)
            titles.append(event.title);
        return titles;
    }

    // What the store, the database and the photo folder report on their threads, settled: a
    // loaded machine may bring any of them a turn late.
    [[nodiscard]] bool settleStore(state::Container &container)
    {
        // All five have to be out of loading in the same check. Only isLoading is asked, so a load
        // that ended in an error also counts as settled.
        return settleUntil([&] {
            return !container.read(eventsProvider).isLoading() && !container.read(themesProvider).isLoading() &&
                   !container.read(photosProvider).isLoading() && !container.read(notesProvider).isLoading() &&
                   !container.read(photoDirProvider).isLoading();
        });
    }

    test::TempAppData m_data;
    // Shared with the container's account, so a test can report a user long after the container
    // was built.
    std::shared_ptr<test::ScriptedAuthService> m_service = std::make_shared<test::ScriptedAuthService>();
    std::shared_ptr<QStringList> m_tables = std::make_shared<QStringList>();
};

TEST_F(CalendarInputsTest, ASignInSwapsTheFourListsAndTheCalendarHearsItOnce)
{
    const auto container = makeContainer(test::scriptedAccount(m_service, m_tables));
    std::vector<CalendarInputs> heard;
    // Firing immediately records the current value too, so the history begins with the state
    // before any change.
    const state::Subscription subscription = container->listen(
        calendarInputsProvider, [&](const CalendarInputs &inputs) { heard.push_back(inputs); },
        state::Fire::immediately);
    ASSERT_TRUE(settleStore(*container));
    test::waitForTask(container->read(eventRepositoryProvider)
                          ->save(test::plainEvent(u"회의"_s, QDateTime(QDate(2025, 3, 12), QTime(9, 0)))));
    // The local list has to hold an event first. Otherwise the empty list expected after the
    // sign-in would look the same as no swap at all.
    ASSERT_TRUE(settleUntil([&] { return !heard.empty() && titlesOf(heard.back()) == QStringList{u"회의"_s}; }));
    heard.clear();

    m_service->report(AppUser{.id = u"a"_s});
    // Four entries match the four lists that are swapped. The settle after the wait gives a second
    // delivery time to show up before the deliveries are counted.
    ASSERT_TRUE(settleUntil([&] { return m_tables->size() >= 4; }));
    settle();
    ASSERT_EQ(heard.size(), 1U) << "one delivery for the events, themes, photos and notes swapped together";
    EXPECT_TRUE(heard.front().events.isEmpty()) << "the signed-in user's list, empty on the backend";
    EXPECT_TRUE(heard.front().notes.isEmpty());
}

TEST_F(CalendarInputsTest, AListLoadingAgainIsNoChangeAndAnEditIsOneDelivery)
{
    const auto container = makeContainer();
    int deliveries = 0;
    const state::Subscription subscription =
        container->listen(calendarInputsProvider, [&](const CalendarInputs &) { ++deliveries; });
    ASSERT_TRUE(settleStore(*container));
    settle();
    // The first loads may have delivered any number of times, so counting starts again from here.
    deliveries = 0;

    container->invalidate(eventsProvider);
    ASSERT_TRUE(settleStore(*container));
    settle();
    EXPECT_EQ(deliveries, 0) << "the same list read again";

    // Both selections happen before the settle, so they fall in one turn and must reach the
    // listener as a single value holding both.
    container->notifier(selectedDayProvider).select(QDate(2025, 3, 14));
    container->notifier(themeFilterProvider).select(u"work"_s);
    settle();
    EXPECT_EQ(deliveries, 1) << "two inputs changed in one turn";
    const CalendarInputs inputs = container->read(calendarInputsProvider);
    EXPECT_EQ(inputs.selected, QDate(2025, 3, 14));
    EXPECT_EQ(inputs.themeFilter, u"work"_s);
}

TEST_F(CalendarInputsTest, TheMonthsTheCalendarOpensOnComeBeforeTheWholeList)
{
    // With the clock at 12 March 2025, the months shown first run from 1 February to 30 April.
    const test::FixedNow now(QDateTime(QDate(2025, 3, 12), QTime(14, 0)));
    const auto container = makeContainer();
    QList<Event> stored;
    // The starts sit on the edges of those months: 1 February 00:00 is the first moment inside, 30
    // April 23:00 is in the last hour, and 1 May 00:00 is the first moment outside. The event a
    // year earlier shows that the year counts and not just the month.
    for (const auto &[title, start] : {std::pair(u"작년"_s, QDateTime(QDate(2024, 3, 12), QTime(9, 0))),
                                       std::pair(u"이월"_s, QDateTime(QDate(2025, 2, 1), QTime(0, 0))),
                                       std::pair(u"삼월"_s, QDateTime(QDate(2025, 3, 12), QTime(9, 0))),
                                       std::pair(u"사월"_s, QDateTime(QDate(2025, 4, 30), QTime(23, 0))),
                                       std::pair(u"오월"_s, QDateTime(QDate(2025, 5, 1), QTime(0, 0)))})
        stored.append(test::plainEvent(title, start));
    // Saved before anyone listens, so the deliveries recorded below come from reading the list and
    // not from writes.
    test::waitForTask(container->read(eventRepositoryProvider)->saveAll(stored));

    std::vector<QStringList> heard;
    const state::Subscription subscription = container->listen(
        calendarInputsProvider, [&](const CalendarInputs &inputs) { heard.push_back(titlesOf(inputs)); },
        state::Fire::immediately);
    const QStringList all{u"작년"_s, u"이월"_s, u"삼월"_s, u"사월"_s, u"오월"_s};
    ASSERT_TRUE(settleUntil([&] { return !heard.empty() && heard.back() == all; }));
    const QStringList opening{u"이월"_s, u"삼월"_s, u"사월"_s};
    // The short list may stand anywhere in the history, since other deliveries can come before it.
    EXPECT_NE(std::find(heard.begin(), heard.end(), opening), heard.end())
        << "last month, this one and the next shown before the whole list";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), all), 1) << "the whole list once, and nothing after it";
}

} // namespace
} // namespace velto
