/*
 * Checks that the set of blocked ids falls back on the last good list when a fetch fails, and that
 * this fallback ends with the user's session. The fixture keeps the derived ids listened to, while
 * the tests switch the fake service between answering and failing and fetch again.
 */
#include "chat_provider_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The blocked users in the state graph over fake safety services.
namespace velto {
namespace {

class BlockedProviders : public test::ChatProviderTest
{
protected:
    void SetUp() override
    {
        m_kept = container->listen(
            blockedIdsProvider, [](const QSet<QString> &) {}, state::Fire::immediately);
    }

    void refetch()
    {
        // The list of users is invalidated, not the ids, so the new result has to travel through
        // the derived provider.
        container->invalidate(blockedUsersProvider);
        settle();
    }

    [[nodiscard]] QSet<QString> ids() { return container->read(blockedIdsProvider); }

    std::unique_ptr<state::Container> container = makeChatContainer();
    state::Subscription m_kept;
};

TEST_F(BlockedProviders, AFailedFetchKeepsTheLastGoodListAndNeverFails)
{
    safetyOf(u"A"_s).failing = true;
    signIn(*container, u"A"_s);
    EXPECT_TRUE(ids().isEmpty()) << "before the first list";
    EXPECT_FALSE(container->read(blockedUsersProvider).hasError());

    safetyOf(u"A"_s).failing = false;
    safetyOf(u"A"_s).blocked = {BlockedUser{.userId = u"X"_s}, BlockedUser{.userId = u"Y"_s}};
    refetch();
    EXPECT_EQ(ids(), (QSet<QString>{u"X"_s, u"Y"_s}));

    safetyOf(u"A"_s).failing = true;
    refetch();
    // The second failure in a row starts from a kept list, not a fetched one, and must keep it
    // too.
    refetch();
    EXPECT_EQ(ids(), (QSet<QString>{u"X"_s, u"Y"_s})) << "offline, blocked users stay hidden";
    EXPECT_FALSE(container->read(blockedUsersProvider).hasError());
}

TEST_F(BlockedProviders, TheNextUserNeverInheritsTheLastList)
{
    safetyOf(u"A"_s).blocked = {BlockedUser{.userId = u"X"_s}};
    signIn(*container, u"A"_s);
    ASSERT_EQ(ids(), QSet<QString>{u"X"_s});
    signOut(*container);
    EXPECT_TRUE(ids().isEmpty());

    // B's fetch fails on purpose: a fallback shared between users would show A's blocked X here.
    safetyOf(u"B"_s).failing = true;
    signIn(*container, u"B"_s);
    EXPECT_TRUE(ids().isEmpty()) << "B's failed fetch answers B's own (empty) list";
}

} // namespace
} // namespace velto
