/*
 * Follows one user, ana, whose friends ben and cara have shared events on the backend. The
 * fixture's constructor writes the friendships and events before a test body runs; the test then
 * builds a container on ana's client, subscribes to what it needs and polls until the values have
 * loaded. Checked are the colours ana picks, what she sees of a friend's day, and the months
 * fetched for comparing free days. The clock is fixed, so "today" and "this month" match the
 * stored dates.
 */
#include "models/friend_status.h"
#include "providers/account/account_providers.h"
#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "state/container.h"
#include "support/fixed_now.h"
#include "support/friend_records.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// The friend providers of one user's graph over the local test backend, with two friends.
namespace velto {
namespace {

using test::at;

class FriendProvidersOverBackend : public ::testing::Test
{
protected:
    FriendProvidersOverBackend()
    {
        // Ana stands once on each side of the call, so friendships made from either end have to
        // reach her list.
        test::makeFriends(ana, ben);
        test::makeFriends(cara, ana);
        // One entry for each visibility. Two fall on the fixed today, 7 March, and the busy-only
        // one on 20 March, so a day view and a month view must differ.
        test::saveEvents(ben, {test::sharedEntry(u"점심"_s, at(2026, 3, 7, 12), 90, EventVisibility::everyone),
                               test::sharedEntry(u"병원"_s, at(2026, 3, 20, 15), 60, EventVisibility::busyOnly),
                               test::sharedEntry(u"일기"_s, at(2026, 3, 7, 21), 30, EventVisibility::private_)});
        test::saveEvents(cara, {test::sharedEntry(u"수업"_s, at(2026, 3, 9, 9), 180, EventVisibility::everyone)});
    }
    ~FriendProvidersOverBackend() override { m_kept.clear(); }

    // Each call gives a separate graph on the same client. Two calls in one test stand for two
    // starts: what the second one knows must have been stored outside the first.
    [[nodiscard]] std::unique_ptr<state::Container> newContainer() const
    {
        return std::make_unique<state::Container>(
            std::vector{state::overrideValue(backendClientProvider, &ana.client())});
    }

    template <typename V>
    void keep(state::Container &container, const state::Provider<V> &provider)
    {
        m_kept.push_back(container.listen(provider, [](const V &) {}));
    }

    [[nodiscard]] static bool eventually(const std::function<bool()> &done) { return QTest::qWaitFor(done, 10'000); }

    // Polls until the provider has a value and is not loading, so an older value shown during a
    // reload is passed over. An empty result means the time ran out, which is why the result of
    // eventually() can be dropped.
    template <typename T>
    [[nodiscard]] static std::optional<T> loaded(state::Container &container, const state::AsyncProvider<T> &provider)
    {
        std::optional<T> value;
        (void)eventually([&] {
            const state::AsyncValue<T> current = container.read(provider);
            if (!current.isLoading() && current.hasValue())
                value = current.latest();
            return value.has_value();
        });
        return value;
    }

    test::TempAppData m_data;
    // At 12:30 ben is in the middle of his first entry, which starts at 12:00 and lasts 90
    // minutes, until 13:30. The busy status below depends on this.
    test::FixedNow m_now{at(2026, 3, 7, 12, 30)};
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::SignedInUser cara{u"카라"_s};
    std::vector<state::Subscription> m_kept;
};

TEST_F(FriendProvidersOverBackend, TheFriendsCarryTheColoursChosenAndKeptForTheNextStart)
{
    {
        // The block destroys the first container before the second is built, so the colour cannot
        // be carried over in memory.
        const auto container = newContainer();
        keep(*container, overlayFriendsProvider);
        ASSERT_TRUE(eventually([&] { return container->read(overlayFriendsProvider).size() == 2; }));
        container->notifier(friendColorsProvider).set(cara.id(), QColor::fromRgba(0xFF3F8F8F));
        // Read right after the change, without waiting: the choice has to show in the friend list
        // at once. Ben, who was given no colour, must still have none.
        const QList<Friendship> friends = container->read(overlayFriendsProvider);
        for (const Friendship &relation : friends)
            EXPECT_EQ(relation.color,
                      relation.otherId == cara.id() ? std::optional(QColor::fromRgba(0xFF3F8F8F)) : std::nullopt);
    }
    const auto restarted = newContainer();
    keep(*restarted, friendColorsProvider);
    EXPECT_TRUE(eventually([&] { return restarted->read(friendColorsProvider).value(cara.id()) == 0xFF3F8F8FU; }));
}

TEST_F(FriendProvidersOverBackend, AFriendsDayGivesTheirStatusAndNothingPrivate)
{
    const auto container = newContainer();
    const auto bensDay = friendTodayEventsProvider(ben.id());
    keep(*container, bensDay);
    const std::optional<QList<Event>> today = loaded(*container, bensDay);
    ASSERT_TRUE(today);
    // The private entry at 21:00 is on the same day and must be missing; the busy-only one is left
    // out by its date.
    EXPECT_EQ(test::titlesOf(*today), QStringList{u"점심"_s});
    EXPECT_EQ(friendTodayStatus(*today, veltoNow()).kind, FriendStatusKind::busy);
}

TEST_F(FriendProvidersOverBackend, FreeDayModeFetchesThePickedFriendsMonthWithBusyEntriesBlank)
{
    const auto container = newContainer();
    const QDate march = monthKey(veltoNow().date());
    keep(*container, overlayMonthEventsProvider(march));
    keep(*container, freeDayFriendsProvider);
    // Both friends have to be candidates before the mode is switched on and they are picked.
    ASSERT_TRUE(eventually([&] { return container->read(freeDayCandidatesProvider).size() == 2; }));
    container->notifier(freeDayModeProvider).setState(true);
    container->notifier(freeDayPickProvider).toggle(ben.id());
    container->notifier(freeDayPickProvider).toggle(cara.id());

    std::optional<FriendMonthEvents> months;
    // A settled value may still date from before the picks took effect, so loading is repeated
    // until both friends are in the map.
    ASSERT_TRUE(eventually([&] {
        months = loaded(*container, overlayMonthEventsProvider(march));
        return months && months->size() == 2;
    }));
    EXPECT_EQ(months->keys(), test::idsOf(container->read(freeDayFriendsProvider))) << "in the friends' order";
    const QList<Event> bens = months->value(ben.id());
    // The busy-only entry is there with an empty title, since its time is shared but not its name.
    // The private one is absent, which leaves two entries out of three.
    EXPECT_EQ(test::titlesOf(bens), (QStringList{u"점심"_s, QString()}));
    // The hidden titles must not come through by way of the memo either.
    for (const Event &event : bens)
        EXPECT_FALSE(event.memo.contains(u"병원"_s) || event.memo.contains(u"일기"_s));
    EXPECT_EQ(test::titlesOf(months->value(cara.id())), QStringList{u"수업"_s});
}

} // namespace
} // namespace velto
