/*
 * Follows friends' events from the service to the month map and on to the user's free days.
 * Accepted friends are the candidates, narrowed to the visible ones when the overlay is on;
 * otherwise free-day mode and the picks decide whose month is fetched. overlayMonthEventsProvider
 * gathers the month of each compared friend, and monthFreeDaysProvider combines that map with the
 * user's own entries. The service records the questions it is asked, so a fetch can be told from a
 * reused result. Fetched months are read after settle(), directly or through marchOf.
 */
#include "friend_provider_fixture.h"
#include "providers/data/data_providers.h"
#include "providers/friends/free_day_providers.h"
#include "support/friend_records.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Free-day mode, the picks, and the month events of the friends whose days are compared.
namespace velto {
namespace {

using test::at;
using MonthValue = state::AsyncValue<FriendMonthEvents>;

class FreeDayProviders : public test::FriendProviders
{
protected:
    FreeDayProviders()
    {
        // dan's request is still open, so dan can't become a candidate; zed, picked further down,
        // is not among the relations at all.
        service->relations = {test::relation(u"ben"_s), test::relation(u"cara"_s),
                              test::relation(u"dan"_s, FriendshipState::incoming), test::relation(u"eve"_s)};
        service->events.insert(u"ben"_s, {test::plainEvent(u"벤 점심"_s, at(2026, 3, 7, 12))});
        // One entry in March and one in April, so a wrong month bound shows up in cara's titles.
        service->events.insert(u"cara"_s, {test::plainEvent(u"카라 회의"_s, at(2026, 3, 7, 10)),
                                           test::plainEvent(u"카라 4월"_s, at(2026, 4, 2, 10))});
        service->events.insert(u"eve"_s, {test::plainEvent(u"이브 수업"_s, at(2026, 3, 9, 9))});
    }

    // Signed in, with March's map watched as a screen would.
    [[nodiscard]] std::unique_ptr<state::Container> watchingMarch(std::vector<state::Override> more = {})
    {
        auto container = start(std::move(more));
        // Watched from before the sign-in, so a result is kept between reads and the number of
        // questions means something.
        keep(*container, overlayMonthEventsProvider(march));
        signIn(u"ana"_s);
        return container;
    }

    [[nodiscard]] FriendMonthEvents marchOf(state::Container &container)
    {
        // Lets the fetches finish first; a map still loading after that is a failure, not an empty
        // result. With answers held back, call this only after resolve.
        settle();
        const MonthValue value = container.read(overlayMonthEventsProvider(march));
        EXPECT_FALSE(value.isLoading());
        return value.latestOr({});
    }

    static void pick(state::Container &container, const QString &friendId)
    {
        container.notifier(freeDayPickProvider).toggle(friendId);
    }
    static void setMode(state::Container &container, bool on) { container.notifier(freeDayModeProvider).setState(on); }

    // A day of the month is enough: monthKey turns it into the key the providers take, as 30 April
    // does for April below.
    const QDate march = monthKey(QDate(2026, 3, 7));
};

TEST_F(FreeDayProviders, WithTheModeOffNoFriendIsFetched)
{
    const auto container = watchingMarch();
    pick(*container, u"ben"_s);
    EXPECT_TRUE(marchOf(*container).isEmpty());
    EXPECT_TRUE(service->eventQuestions.isEmpty());
}

TEST_F(FreeDayProviders, TheMapHoldsExactlyThePickedFriendsInTheCandidatesOrder)
{
    const auto container = watchingMarch();
    setMode(*container, true);
    EXPECT_TRUE(marchOf(*container).isEmpty()) << "nobody picked";
    EXPECT_EQ(test::idsOf(container->read(freeDayCandidatesProvider)), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s}));

    pick(*container, u"cara"_s);
    // Picked after cara yet expected before, since the order comes from the candidates and not
    // from the picks.
    pick(*container, u"ben"_s);
    pick(*container, u"dan"_s);
    pick(*container, u"zed"_s);
    EXPECT_EQ(test::idsOf(container->read(freeDayFriendsProvider)), (QStringList{u"ben"_s, u"cara"_s}))
        << "a request and a stranger are no candidates";
    const FriendMonthEvents months = marchOf(*container);
    EXPECT_EQ(months.keys(), (QStringList{u"ben"_s, u"cara"_s}));
    EXPECT_EQ(test::titlesOf(months.value(u"cara"_s)), QStringList{u"카라 회의"_s}) << "that month only";
    EXPECT_EQ(service->eventQuestions.first(), (test::EventsQuestion{u"ben"_s, QDate(2026, 3, 1), QDate(2026, 3, 31)}));
}

TEST_F(FreeDayProviders, AFriendWhoseMonthFailedHasNoEntriesAndTheOthersStillShow)
{
    service->failing.insert(u"ben"_s);
    const auto container = watchingMarch();
    setMode(*container, true);
    pick(*container, u"ben"_s);
    pick(*container, u"eve"_s);
    const FriendMonthEvents months = marchOf(*container);
    EXPECT_FALSE(container->read(overlayMonthEventsProvider(march)).hasError());
    // The failed friend keeps a key with an empty list, and the map as a whole counts as loaded
    // without error.
    EXPECT_EQ(months.keys(), (QStringList{u"ben"_s, u"eve"_s}));
    EXPECT_TRUE(months.value(u"ben"_s).isEmpty());
    EXPECT_EQ(test::titlesOf(months.value(u"eve"_s)), QStringList{u"이브 수업"_s});
}

TEST_F(FreeDayProviders, TheFriendsAreFetchedSideBySideAndTheMapWaitsForTheLast)
{
    // With answers held back, fetching one friend after another would have asked for ben alone by
    // the first check.
    service->hold.emplace();
    const auto container = watchingMarch();
    setMode(*container, true);
    pick(*container, u"ben"_s);
    pick(*container, u"cara"_s);
    pick(*container, u"eve"_s);
    settle();
    EXPECT_EQ(service->friendsAsked(), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s})) << "all asked before any answer";
    EXPECT_TRUE(container->read(overlayMonthEventsProvider(march)).isLoading());
    service->hold->resolve(true);
    EXPECT_EQ(marchOf(*container).keys(), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s}));
}

TEST_F(FreeDayProviders, ANewColourFetchesNothingAgainAndAnotherPickFetchesOnlyTheNewFriend)
{
    const auto container = watchingMarch();
    setMode(*container, true);
    pick(*container, u"ben"_s);
    pick(*container, u"cara"_s);
    ASSERT_EQ(marchOf(*container).size(), 2);
    // Declared before the subscription, whose callback writes to it by reference, so the
    // subscription ends first. The list can stay empty below because listen doesn't report the
    // value already there.
    QList<MonthValue> heard;
    const state::Subscription listening =
        container->listen(overlayMonthEventsProvider(march), [&](const MonthValue &value) { heard.append(value); });

    container->notifier(friendColorsProvider).set(u"ben"_s, QColor(Qt::red));
    settle();
    EXPECT_EQ(container->read(freeDayFriendsProvider).first().color, QColor(Qt::red));
    EXPECT_EQ(service->eventQuestions.size(), 2);
    EXPECT_TRUE(heard.isEmpty()) << "the map is not even computed again";

    pick(*container, u"eve"_s);
    EXPECT_EQ(marchOf(*container).keys(), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s}));
    EXPECT_EQ(service->friendsAsked(), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s}));

    // marchOf settles between the two toggles, which gives the removal time to let cara's month
    // go. The next pick then has to ask again, which makes four questions.
    pick(*container, u"cara"_s);
    EXPECT_EQ(marchOf(*container).keys(), (QStringList{u"ben"_s, u"eve"_s}));
    pick(*container, u"cara"_s);
    EXPECT_EQ(marchOf(*container).keys(), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s}));
    EXPECT_EQ(service->friendsAsked(), (QStringList{u"ben"_s, u"cara"_s, u"eve"_s, u"cara"_s}))
        << "a friend dropped from the map is let go, and fetched again when picked again";
}

TEST_F(FreeDayProviders, AnotherMonthIsFetchedAndTheOldOneDroppedOnceNobodyWatchesIt)
{
    const auto container = watchingMarch();
    setMode(*container, true);
    pick(*container, u"cara"_s);
    (void)marchOf(*container);
    const QDate april = monthKey(QDate(2026, 4, 30));
    {
        // The subscription ends with this block, and the settle after it lets the unwatched month
        // be dropped. March stays watched through keep, so it isn't asked for again.
        const state::Subscription watchingApril =
            container->listen(overlayMonthEventsProvider(april), [](const MonthValue &) {});
        settle();
        EXPECT_EQ(test::titlesOf(container->read(overlayMonthEventsProvider(april)).latestOr({}).value(u"cara"_s)),
                  QStringList{u"카라 4월"_s});
    }
    settle();
    (void)container->read(overlayMonthEventsProvider(april));
    EXPECT_EQ(service->eventQuestions.size(), 3) << "April asked twice, March once";
}

TEST_F(FreeDayProviders, ModeAndPicksOutliveSigningOutAndIn)
{
    const auto container = watchingMarch();
    setMode(*container, true);
    pick(*container, u"ben"_s);
    signOut();
    // Signed out there are no candidates, so nobody is compared. The pick of ben is kept meanwhile
    // and takes effect at the next sign-in without another toggle.
    EXPECT_TRUE(container->read(freeDayFriendsProvider).isEmpty());
    EXPECT_TRUE(marchOf(*container).isEmpty());
    signIn(u"ana"_s);
    EXPECT_TRUE(container->read(freeDayModeProvider));
    EXPECT_EQ(marchOf(*container).keys(), QStringList{u"ben"_s});
}

TEST_F(FreeDayProviders, WithTheOverlayOnTheVisibleFriendsAreComparedWithoutPicks)
{
    const auto container = watchingMarch({state::overrideValue(friendOverlayEnabledProvider, true)});
    container->notifier(visibleFriendsProvider).toggle(u"eve"_s);
    container->notifier(visibleFriendsProvider).toggle(u"dan"_s);
    EXPECT_EQ(test::idsOf(container->read(freeDayCandidatesProvider)), QStringList{u"eve"_s});
    EXPECT_EQ(test::idsOf(container->read(freeDayFriendsProvider)), QStringList{u"eve"_s});
    EXPECT_EQ(marchOf(*container).keys(), QStringList{u"eve"_s}) << "free-day mode need not be on";
}

TEST_F(FreeDayProviders, TheMonthsFreeDaysWaitForTheFriendsAndCountTheUsersOwnEntries)
{
    service->hold.emplace();
    Event allDayOnThe9th = test::plainEvent(u"휴가"_s, at(2026, 3, 9));
    allDayOnThe9th.allDay = true;
    const auto container = start({state::overrideValue(
        eventsProvider,
        state::AsyncValue<QList<Event>>::data({test::plainEvent(u"내 일정"_s, at(2026, 3, 7, 18)), allDayOnThe9th}))});
    signIn(u"ana"_s);
    setMode(*container, true);
    pick(*container, u"ben"_s);
    keep(*container, monthFreeDaysProvider(march));
    settle();
    // An empty optional means not known yet. Once known, the list has one item per day of the
    // month, so index 6 is the 7th.
    EXPECT_FALSE(container->read(monthFreeDaysProvider(march))) << "none until the friends' month is in";

    service->hold->resolve(true);
    settle();
    const std::optional<QList<FreeDay>> days = container->read(monthFreeDaysProvider(march));
    ASSERT_TRUE(days);
    ASSERT_EQ(days->size(), 31);
    // Minutes of 7 March: ben's lunch at 12:00 takes 720 to 780 and the user's entry at 18:00
    // takes 1080 to 1140, an hour each, which leaves three gaps in the day's 1440.
    EXPECT_EQ(days->at(6).intervals, (QList<FreeInterval>{{0, 720}, {780, 1080}, {1140, 1440}}));
    // The all-day entry rules out the 9th, while the 10th, with no entries, is free.
    EXPECT_FALSE(days->at(8).isFreeDay());
    EXPECT_TRUE(days->at(9).isFreeDay());
}

TEST_F(FreeDayProviders, TheMonthsFreeDaysWaitForTheUsersOwnEntriesToo)
{
    const auto container = start({state::overrideValue(eventsProvider, state::AsyncValue<QList<Event>>::loading())});
    signIn(u"ana"_s);
    setMode(*container, true);
    pick(*container, u"ben"_s);
    keep(*container, monthFreeDaysProvider(march));
    settle();

    // Asserted first, so that the empty optional below can come only from the user's own entries
    // still loading.
    ASSERT_FALSE(marchOf(*container).isEmpty()) << "the friends' month is in";
    EXPECT_FALSE(container->read(monthFreeDaysProvider(march)));
}

} // namespace
} // namespace velto
