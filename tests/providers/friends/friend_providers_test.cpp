/*
 * Checks the reading side of the friend providers: which service a user gets, and when the
 * relations, a friend's month and a friend's day are fetched and fetched again. A test moves one
 * input, such as the account, the reported relations, the clock or a failure, lets the graph
 * settle, and compares the value read with the questions the fake service recorded. The counts
 * matter as much as the values, since a needless fetch gives the same list as a cached one.
 */
#include "data/backend/supabase_client.h"
#include "friend_provider_fixture.h"
#include "services/friends/supabase_friend_service.h"
#include "support/fixed_now.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The friend service in the graph, the relations, a friend's month and a friend's day.
namespace velto {
namespace {

using test::at;
using test::EventsQuestion;
using EventsValue = state::AsyncValue<QList<Event>>;

// Loaded, and empty.
template <typename T>
bool emptyList(const state::AsyncValue<QList<T>> &value)
{
    // The value is looked at only once there is one, so a list still loading or failed does not
    // pass as empty.
    return value.hasValue() && value.latest()->isEmpty();
}

QStringList titlesOf(const EventsValue &value)
{
    // With no value yet this gives no titles, so a comparison fails with a readable difference.
    return test::titlesOf(value.latestOr({}));
}

using FriendServiceProviders = test::FriendProviders;

TEST_F(FriendServiceProviders, TheServiceIsThereWhileSomebodyIsSignedInWithABackend)
{
    QTemporaryDir sessions;
    // Declared after the folder it keeps sessions in and before the container that is handed its
    // address, so the container goes first, then the client, then the folder.
    backend::SupabaseClient client(
        QUrl(u"http://127.0.0.1:9"_s), u"key"_s,
        backend::SupabaseOptions{.sessionFolder = sessions.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly});
    // Built without `start()`, which would put the fake in place of the very provider under test.
    // Only the account and the backend client are overridden here.
    const auto container = makeContainer([&] {
        std::vector<state::Override> overrides = test::scriptedAccount(account, std::make_shared<QStringList>());
        overrides.push_back(state::overrideValue(backendClientProvider, &client));
        return overrides;
    }());
    keep(*container, friendServiceProvider);
    EXPECT_EQ(container->read(friendServiceProvider), nullptr);

    signIn(u"ana"_s);
    // Holding the pointer keeps ana's service alive, so ben's cannot be created at the same
    // address and pass for hers in the comparison below.
    const std::shared_ptr<FriendService> anas = container->read(friendServiceProvider);
    EXPECT_NE(dynamic_cast<SupabaseFriendService *>(anas.get()), nullptr);
    signIn(u"ana"_s);
    EXPECT_EQ(container->read(friendServiceProvider), anas) << "a renewed session is the same user";
    signIn(u"ben"_s);
    EXPECT_NE(container->read(friendServiceProvider), anas) << "another user gets a service of their own";
    signOut();
    EXPECT_EQ(container->read(friendServiceProvider), nullptr);
}

TEST_F(FriendServiceProviders, WithoutTheServiceEveryListIsEmptyAndNothingIsAsked)
{
    // Nobody has signed in, so the service provider gives null for the whole test.
    const auto container = start();
    keep(*container, friendshipsProvider);
    keep(*container, friendEventsProvider({u"ben"_s, monthKey(QDate(2026, 3, 7))}));
    keep(*container, friendTodayEventsProvider(u"ben"_s));
    settle();
    EXPECT_TRUE(emptyList(container->read(friendshipsProvider)));
    EXPECT_TRUE(emptyList(container->read(friendEventsProvider({u"ben"_s, monthKey(QDate(2026, 3, 7))}))));
    EXPECT_TRUE(emptyList(container->read(friendTodayEventsProvider(u"ben"_s))));
    // An empty list alone would not prove much, as the fake has nothing to give either; the counts
    // show it was never asked.
    EXPECT_EQ(service->listQuestions, 0);
    EXPECT_TRUE(service->eventQuestions.isEmpty());
}

TEST_F(FriendServiceProviders, TheRelationsFollowTheUserAndAnInvalidationAsksAgain)
{
    service->relations = {test::relation(u"ben"_s), test::relation(u"cara"_s, FriendshipState::incoming)};
    const auto container = start();
    keep(*container, friendshipsProvider);
    signIn(u"ana"_s);
    ASSERT_EQ(container->read(friendshipsProvider).latestOr({}).size(), 2);
    EXPECT_EQ(service->listQuestions, 1);

    // The provider is being watched, so the invalidation leads to a second question without
    // anybody reading it in between.
    container->invalidate(friendshipsProvider);
    settle();
    EXPECT_EQ(service->listQuestions, 2);
    // The fake still holds both relations; the list empties because the service itself has gone.
    signOut();
    EXPECT_TRUE(emptyList(container->read(friendshipsProvider)));
}

// What the server reports of the stored relations against the two read: ben a friend, cara asking.
TEST_F(FriendServiceProviders, TheRelationsAreReadAgainWhenTheStoredOnesDifferFromThem)
{
    // The relations read stand as fben true and fcara false. Comparing sizes would not do: in the
    // last case two rows replace two rows, and only the id fdan tells them apart. A changed flag
    // on a known id counts as well, as when fcara turns true.
    const struct {
        const char *what;
        QList<StoredFriendship> stored;
        bool readAgain;
    } cases[] = {
        {"the same, in another order", {{u"fcara"_s, false}, {u"fben"_s, true}}, false},
        {"a request answered", {{u"fben"_s, true}, {u"fcara"_s, true}}, true},
        {"a new request", {{u"fben"_s, true}, {u"fcara"_s, false}, {u"fdan"_s, false}}, true},
        {"a friendship ended", {{u"fcara"_s, false}}, true},
        {"one relation in place of another", {{u"fben"_s, true}, {u"fdan"_s, false}}, true},
    };
    // This list never changes during the test, so a read made by one case gives the same relations
    // again and the next case is compared with the same starting point.
    service->relations = {test::relation(u"ben"_s), test::relation(u"cara"_s, FriendshipState::incoming)};
    const auto container = start();
    keep(*container, friendshipsProvider);
    signIn(u"ana"_s);
    for (const auto &c : cases) {
        // The counter runs on through the cases, so each one looks only at what it added.
        const int asked = service->listQuestions;
        service->stored.add(c.stored);
        settle();
        EXPECT_EQ(service->listQuestions - asked, c.readAgain ? 1 : 0) << c.what;
    }
}

TEST_F(FriendServiceProviders, ARelationsReadUnderWayWhenAChangeIsReportedIsStartedAgain)
{
    service->relations = {test::relation(u"ben"_s)};
    // Keeps the first read open, so the change below is reported before that read has given a
    // list.
    service->listHold = test::Pending<bool>();
    const auto container = start();
    keep(*container, friendshipsProvider);
    signIn(u"ana"_s);
    ASSERT_EQ(service->listQuestions, 1);
    // Added before the change is reported, so the read started in response already finds cara.
    service->relations.append(test::relation(u"cara"_s));
    service->stored.add({{u"fben"_s, true}, {u"fcara"_s, true}});
    settle();
    EXPECT_EQ(service->listQuestions, 2) << "the read under way may have missed the change";
    service->listHold->resolve(true);
    settle();
    EXPECT_EQ(test::idsOf(container->read(friendshipsProvider).latestOr({})), (QStringList{u"ben"_s, u"cara"_s}));
}

TEST_F(FriendServiceProviders, AFriendsMonthAsksFromItsFirstToItsLastDay)
{
    // The cases cover a leap February (29 days), a common one (28), and a December whose end must
    // not run into the next year. They also start from a middle, a first and a last day, all of
    // which `monthKey` brings to the first.
    const struct {
        QDate inMonth;
        QDate first;
        QDate last;
    } cases[] = {
        {QDate(2024, 2, 17), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2026, 2, 1), QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)},
    };
    const auto container = start();
    signIn(u"ana"_s);
    for (const auto &c : cases) {
        // Cleared for each case, so the list compared below holds this month's question and no
        // other.
        service->eventQuestions.clear();
        (void)container->read(friendEventsProvider({u"ben"_s, monthKey(c.inMonth)}));
        // Nothing settles between the read and this check: the question has to be put during the
        // read itself.
        EXPECT_EQ(service->eventQuestions, (QList<EventsQuestion>{{u"ben"_s, c.first, c.last}}))
            << c.inMonth.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(FriendServiceProviders, AMonthNobodyReadsIsDroppedAndFetchedAgainWhenReadAgain)
{
    service->events.insert(u"ben"_s, {test::plainEvent(u"점심"_s, at(2026, 3, 7, 12))});
    const auto container = start();
    signIn(u"ana"_s);
    const auto march = friendEventsProvider({u"ben"_s, monthKey(QDate(2026, 3, 7))});
    {
        // Lives only to the end of the inner block. Its going leaves the month without a reader,
        // which is what the second half of the test needs.
        state::Subscription watching = container->listen(march, [](const EventsValue &) {});
        settle();
        EXPECT_EQ(titlesOf(container->read(march)), QStringList{u"점심"_s});
        // Gives the graph a chance to drop the month; the live subscription must prevent that.
        settle();
        EXPECT_EQ(service->eventQuestions.size(), 1) << "kept while watched";
    }
    // Lets the drop happen before the next read; the second question then shows that the month did
    // not come from what was held before.
    settle();
    (void)container->read(march);
    EXPECT_EQ(service->eventQuestions.size(), 2);
}

TEST_F(FriendServiceProviders, TodayIsTheCalendarClocksDayAndStaysUntilInvalidated)
{
    test::FixedNow now(at(2026, 3, 7, 23, 50));
    // One event lies on each side of midnight, 22:00 on the 7th and 08:00 on the 8th, so the title
    // alone tells which day was asked for.
    service->events.insert(
        u"ben"_s, {test::plainEvent(u"야식"_s, at(2026, 3, 7, 22)), test::plainEvent(u"아침"_s, at(2026, 3, 8, 8))});
    const auto container = start();
    signIn(u"ana"_s);
    const auto today = friendTodayEventsProvider(u"ben"_s);
    // Ben's day is watched, while cara's below is only read. Both have to be asked again after the
    // invalidation.
    keep(*container, today);
    (void)container->read(friendTodayEventsProvider(u"cara"_s));
    settle();
    EXPECT_EQ(titlesOf(container->read(today)), QStringList{u"야식"_s});
    // Ben's question is the first because his day was listened to before cara's was read. The same
    // date at both ends means a single day.
    EXPECT_EQ(service->eventQuestions.first(), (EventsQuestion{u"ben"_s, QDate(2026, 3, 7), QDate(2026, 3, 7)}));

    // Twenty minutes on, the date is the 8th, but moving the clock does not by itself make the
    // provider run again.
    now.set(at(2026, 3, 8, 0, 10));
    settle();
    EXPECT_EQ(titlesOf(container->read(today)), QStringList{u"야식"_s}) << "past midnight, until asked again";

    // Leaves only the questions that come after the invalidation.
    service->eventQuestions.clear();
    // Given without a friend, so it covers the day of each friend and not just ben's.
    container->invalidate(friendTodayEventsProvider);
    settle();
    EXPECT_EQ(titlesOf(container->read(today)), QStringList{u"아침"_s});
    (void)container->read(friendTodayEventsProvider(u"cara"_s));
    EXPECT_EQ(service->friendsAsked(), (QStringList{u"ben"_s, u"cara"_s})) << "every friend's day is asked again";
}

TEST_F(FriendServiceProviders, AFailedDayIsTheProvidersFailureAndIsAskedAgainLater)
{
    test::FixedNow now(at(2026, 3, 7, 9));
    service->failing.insert(u"ben"_s);
    const auto container = start();
    signIn(u"ana"_s);
    const auto today = friendTodayEventsProvider(u"ben"_s);
    keep(*container, today);
    settle();
    ASSERT_TRUE(container->read(today).hasError());
    service->failing.clear();
    // Only time passes here, with no invalidation: the provider tries again by itself within these
    // 200 ms. The two questions are the failed one and the retry.
    advance(200ms);
    EXPECT_FALSE(container->read(today).hasError());
    EXPECT_EQ(service->eventQuestions.size(), 2);
}

// Dates in one month must give one key, or the same month would be fetched once for each day it
// was asked by. A date that is already the first has to come back unchanged.
TEST(MonthKey, IsTheFirstDayOfTheMonth)
{
    EXPECT_EQ(monthKey(QDate(2026, 3, 17)), QDate(2026, 3, 1));
    EXPECT_EQ(monthKey(QDate(2026, 3, 1)), QDate(2026, 3, 1));
    EXPECT_EQ(monthKey(QDate(2024, 12, 31)), QDate(2024, 12, 1));
}

} // namespace
} // namespace velto
