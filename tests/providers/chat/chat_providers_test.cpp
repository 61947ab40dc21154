/*
 * Runs the providers of rooms, unread counts, messages, plans and polls over the fake services of
 * users A and B, and checks how the real service providers are built. A test typically fills the
 * fakes, signs in, keeps a provider listened to and settles before it reads, because answers
 * arrive only while settling. Changing a fake's rooms or blocked users tells nobody, so the tests
 * invalidate the provider concerned. InboxRefresh moves virtual time by hand to place each fetch
 * to the millisecond.
 */
#include "chat_provider_fixture.h"
#include "data/backend/supabase_client.h"
#include "data/sync_exception.h"
#include "models/time_range.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_inbox_provider.h"
#include "providers/chat/room_providers.h"
#include "services/chat/supabase_chat_service.h"
#include "services/safety/supabase_safety_service.h"
#include "support/record_ids.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The chat corner of the state graph over fake services, on virtual time.
namespace velto {
namespace {

using test::ChatProviderTest;

Conversation dm(const QString &id, const QString &otherId, int unread = 0)
{
    return Conversation{.kind = ConversationKind::dm, .id = id, .otherId = otherId, .unread = unread};
}

Conversation group(const QString &id, const QStringList &memberIds, int unread = 0)
{
    return Conversation{.kind = ConversationKind::group, .id = id, .memberIds = memberIds, .unread = unread};
}

BlockedUser blocked(const QString &userId)
{
    return BlockedUser{.userId = userId};
}

ChatMessage from(const QString &id, const QString &senderId)
{
    return ChatMessage{.id = id, .senderId = senderId};
}

class ChatProviders : public ChatProviderTest
{
protected:
    // Keeps a provider alive the way a watching screen does.
    template <typename V>
    void keep(const state::Provider<V> &provider)
    {
        m_kept.push_back(container->listen(
            provider, [](const V &) {}, state::Fire::immediately));
    }

    // Declared before the subscriptions, so these are dropped first when the test ends.
    std::unique_ptr<state::Container> container = makeChatContainer();
    std::vector<state::Subscription> m_kept;
};

TEST_F(ChatProviders, SignedOutEveryProviderAnswersItsEmptyValueAndNothingIsStored)
{
    // The real service providers: no backend client in tests, so nobody can be signed in.
    const auto real = makeContainer({state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(prefs))});
    EXPECT_EQ(real->read(chatServiceProvider), nullptr);
    EXPECT_EQ(real->read(safetyServiceProvider), nullptr);
    std::vector<state::Subscription> kept;
    // The fixture's keep listens on its own container; these subscriptions belong to the one made
    // here and are dropped before it.
    const auto keepReal = [&](const auto &provider) {
        kept.push_back(real->listen(
            provider, [](const auto &) {}, state::Fire::immediately));
    };
    keepReal(chatInboxProvider);
    keepReal(chatMessagesProvider(u"r"_s));
    keepReal(reactionsProvider(u"r"_s));
    keepReal(pinnedMessageIdProvider(u"r"_s));
    keepReal(otherReadAtProvider({u"r"_s, u"o"_s}));
    keepReal(groupMembersProvider(u"r"_s));
    keepReal(pollResultsProvider({u"m"_s, 3}));
    keepReal(upcomingPlansProvider);
    settle();
    EXPECT_TRUE(real->read(conversationsProvider).latest()->isEmpty());
    EXPECT_EQ(real->read(unreadTotalProvider), 0);
    EXPECT_TRUE(real->read(upcomingPlansProvider).latest()->isEmpty());
    EXPECT_TRUE(real->read(chatMessagesProvider(u"r"_s)).latest()->isEmpty());
    EXPECT_TRUE(real->read(reactionsProvider(u"r"_s)).latest()->isEmpty());
    // The outer optional says that the provider has answered, the inner one that nothing is
    // pinned. Comparing with a bare nullopt would also accept a provider that has not answered
    // yet.
    EXPECT_EQ(real->read(pinnedMessageIdProvider(u"r"_s)).latest(), std::make_optional(std::optional<QString>()));
    EXPECT_EQ(real->read(otherReadAtProvider({u"r"_s, u"o"_s})).latest(),
              std::make_optional(std::optional<MicroDateTime>()));
    EXPECT_TRUE(real->read(groupMembersProvider(u"r"_s)).latest()->isEmpty());
    const std::optional<PollResults> results = real->read(pollResultsProvider({u"m"_s, 3})).latest();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->results.isEmpty());
    EXPECT_EQ(results->voterTotal, 0);
    EXPECT_TRUE(real->read(blockedUsersProvider).latest()->isEmpty());
    EXPECT_TRUE(real->read(blockedIdsProvider).isEmpty());

    // Signed out, the toggle still changes the state, but there is no user to store it under.
    real->notifier(mutedChatsProvider).toggle(u"r"_s);
    settle();
    EXPECT_EQ(real->read(mutedChatsProvider).values(), QList<QString>{u"r"_s});
    EXPECT_EQ(prefs->saves, 0);
}

TEST_F(ChatProviders, OneToOneRoomsOfBlockedUsersLeaveTheListAndGroupsStay)
{
    // X is blocked and appears both in a room of two and in the group. Only the room of two goes;
    // the group stays although X is a member.
    chatOf(u"A"_s).rooms = {dm(u"with-x"_s, u"X"_s), dm(u"with-y"_s, u"Y"_s), group(u"g"_s, {u"X"_s, u"Y"_s})};
    safetyOf(u"A"_s).blocked = {blocked(u"X"_s)};
    signIn(*container, u"A"_s);
    keep(conversationsProvider);
    settle();
    EXPECT_EQ(test::idsOf(container->read(conversationsProvider).latestOr({})), (QStringList{u"with-y"_s, u"g"_s}));

    safetyOf(u"A"_s).blocked.clear();
    // Only the blocked users are invalidated. The room list is derived from them, so with-x comes
    // back in its old place.
    container->invalidate(blockedUsersProvider);
    settle();
    EXPECT_EQ(test::idsOf(container->read(conversationsProvider).latestOr({})),
              (QStringList{u"with-x"_s, u"with-y"_s, u"g"_s}));
}

TEST_F(ChatProviders, TheUnreadTotalCountsEveryRoomAndKeepsTheLastGoodList)
{
    // The first fetch fails, so there is no earlier list to fall back on and the total is 0.
    chatOf(u"A"_s).roomsFailure = std::make_exception_ptr(SyncException::networkFailure());
    signIn(*container, u"A"_s);
    keep(unreadTotalProvider);
    settle();
    EXPECT_EQ(container->read(unreadTotalProvider), 0) << "no list yet";

    chatOf(u"A"_s).roomsFailure = nullptr;
    chatOf(u"A"_s).rooms = {dm(u"d"_s, u"Y"_s, 2), group(u"g"_s, {u"Y"_s, u"Z"_s}, 3)};
    container->invalidate(conversationsProvider);
    settle();
    EXPECT_EQ(container->read(unreadTotalProvider), 5);

    // Now a failure follows a good list of 2 + 3 unread. The list reports the error while the
    // total keeps 5.
    chatOf(u"A"_s).roomsFailure = std::make_exception_ptr(SyncException::networkFailure());
    container->invalidate(conversationsProvider);
    settle();
    EXPECT_TRUE(container->read(conversationsProvider).hasError());
    EXPECT_EQ(container->read(unreadTotalProvider), 5);

    // The kept list belongs to A, so it must not go on counting once nobody is signed in.
    signOut(*container);
    EXPECT_EQ(container->read(unreadTotalProvider), 0);
}

class InboxRefresh : public ChatProviders
{
protected:
    void SetUp() override
    {
        signIn(*container, u"A"_s);
        keep(chatInboxProvider);
        keep(conversationsProvider);
        settle();
        // The first load is the one fetch that the counts in the tests below start from.
        ASSERT_EQ(fetches(), 1);
    }

    [[nodiscard]] int fetches() { return chatOf(u"A"_s).conversationFetches; }

    // Settling delivers the signal without moving the virtual clock, so a test can count its times
    // from here.
    void signal(const QString &user = u"A"_s)
    {
        chatOf(user).inbox.add(InboxChange{});
        settle();
    }
};

TEST_F(InboxRefresh, ABurstOfSignalsFetchesTheRoomsOnce250msAfterItsLast)
{
    // The signals come at 0, 100 and 200 ms and each starts the 250 ms wait anew, so the fetch is
    // due at 450 ms: not yet at 449, done at 450. A wait that ran from the first signal would have
    // fetched at 250. The further second shows that the earlier signals leave no fetch behind.
    signal();
    advance(100ms);
    signal();
    advance(100ms);
    signal();
    advance(249ms);
    EXPECT_EQ(fetches(), 1);
    advance(1ms);
    EXPECT_EQ(fetches(), 2);
    advance(1s);
    EXPECT_EQ(fetches(), 2);
}

TEST_F(InboxRefresh, EveryThirtySecondsTheRoomsAreFetchedAnyway)
{
    advance(29'999ms);
    EXPECT_EQ(fetches(), 1);
    advance(1ms);
    EXPECT_EQ(fetches(), 2);
    // The signal at 30 s brings a fetch at 30.25 s and the period brings its own at 60 s, 4 in
    // all. If the signal's fetch restarted the period, the next one would fall at 60.25 s, just
    // outside this advance.
    signal();
    advance(30s);
    EXPECT_EQ(fetches(), 4) << "the quiet timer and the period each fetch";
}

TEST_F(InboxRefresh, SigningOutStopsTheInboxAndBothTimersAndTheNextUserStartsAfresh)
{
    // Leaves a refresh pending at the moment of signing out, so the test covers that timer as well
    // as the period.
    signal();
    EXPECT_TRUE(chatOf(u"A"_s).inbox.hasSubscribers());
    signOut(*container);
    EXPECT_FALSE(chatOf(u"A"_s).inbox.hasSubscribers());
    // Nobody subscribes to A's inbox any more, so this signal reaches no one. Two minutes would
    // hold four periods.
    signal();
    advance(2min);
    EXPECT_EQ(fetches(), 1) << "neither the pending refresh nor the period ran";

    signIn(*container, u"B"_s);
    EXPECT_TRUE(chatOf(u"B"_s).inbox.hasSubscribers());
    EXPECT_FALSE(chatOf(u"A"_s).inbox.hasSubscribers());
    // Compared with the count after B's sign-in, since that has fetches of its own; one period
    // adds exactly one.
    const int before = chatOf(u"B"_s).conversationFetches;
    advance(30s);
    EXPECT_EQ(chatOf(u"B"_s).conversationFetches, before + 1);
    EXPECT_EQ(fetches(), 1);
}

TEST_F(ChatProviders, UpcomingPlansAskFromTheStartOfTodayAndKeepThoseNotYetOver)
{
    const QDateTime now = test::at(2026, 3, 5, 12);
    const auto clock = veltoNow;
    // The clock is a global that other tests read too. It is put back before the assertions below,
    // because a failing ASSERT leaves the test at once and would skip the restoring.
    veltoNow = [now] { return now; };
    const auto plan = [](const QString &id, const QDateTime &end) {
        return UpcomingPlan{.id = id, .start = end.addSecs(-3600), .end = end};
    };
    // With now at noon, a plan that ended a second ago and one that ends exactly now are both
    // over; only the one with a minute left stays.
    chatOf(u"A"_s).plans = {plan(u"ended"_s, now.addSecs(-1)), plan(u"ends-now"_s, now),
                            plan(u"later"_s, now.addSecs(60))};
    signIn(*container, u"A"_s);
    keep(upcomingPlansProvider);
    settle();
    veltoNow = clock;
    // The service is asked from the start of the day, not from noon, so plans already over can be
    // in its answer and the provider has to leave them out.
    ASSERT_EQ(chatOf(u"A"_s).plansAskedFrom, QList<QDateTime>{test::at(2026, 3, 5)});
    const std::optional<QList<UpcomingPlan>> plans = container->read(upcomingPlansProvider).latest();
    ASSERT_TRUE(plans);
    ASSERT_EQ(plans->size(), 1);
    EXPECT_EQ(plans->first().id, u"later"_s);
}

TEST_F(ChatProviders, ARoomsMessagesLoseBlockedSendersAndTheStreamLivesWhileWatched)
{
    safetyOf(u"A"_s).blocked = {blocked(u"X"_s)};
    signIn(*container, u"A"_s);
    test::FakeChatService &chat = chatOf(u"A"_s);
    // Held in a variable of its own instead of through keep, because the test cancels it at the
    // end.
    auto watching = container->listen(
        chatMessagesProvider(u"r1"_s), [](const auto &) {}, state::Fire::immediately);
    settle();
    // The message list is added only once the provider has subscribed.
    ASSERT_TRUE(chat.messages[u"r1"_s].hasSubscribers());
    chat.messages[u"r1"_s].add({from(u"m1"_s, u"Y"_s), from(u"m2"_s, u"X"_s), from(u"m3"_s, u"A"_s)});
    settle();
    const auto ids = [&] { return test::idsOf(container->read(chatMessagesProvider(u"r1"_s)).latestOr({})); };
    EXPECT_EQ(ids(), (QStringList{u"m1"_s, u"m3"_s}));

    // Remembered so that the check below sees just the one new subscription, whatever number the
    // start took.
    const int watches = chat.messageWatches;
    safetyOf(u"A"_s).blocked.clear();
    container->invalidate(blockedUsersProvider);
    settle();
    EXPECT_EQ(chat.messageWatches, watches + 1) << "a change of the blocked users follows the room anew";
    // No message was added since: m2 shows because the room is followed again with nobody blocked.
    EXPECT_EQ(ids(), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));

    watching.cancel();
    settle();
    EXPECT_FALSE(chat.messages[u"r1"_s].hasSubscribers()) << "nobody watches: the stream is dropped";
}

TEST_F(ChatProviders, RoomProvidersShowTheirServiceStreams)
{
    signIn(*container, u"A"_s);
    keep(pinnedMessageIdProvider(u"r"_s));
    keep(groupMembersProvider(u"r"_s));
    keep(reactionsProvider(u"r"_s));
    settle();
    // The pinned message and the member are the fake's own ready answers, but reactions have to be
    // added, and only after the settle above has let the provider subscribe.
    chatOf(u"A"_s).reactions[u"r"_s].add({MessageReaction{.messageId = u"m"_s, .userId = u"Y"_s}});
    settle();
    EXPECT_EQ(container->read(pinnedMessageIdProvider(u"r"_s)).latest(), std::optional<QString>(u"pinned"_s));
    EXPECT_EQ(container->read(groupMembersProvider(u"r"_s)).latest()->first().userId, u"member"_s);
    EXPECT_EQ(container->read(reactionsProvider(u"r"_s)).latest()->first().userId, u"Y"_s);
}

TEST_F(ChatProviders, PollResultsAreFetchedAnewForEveryRevision)
{
    signIn(*container, u"A"_s);
    keep(pollResultsProvider({u"m1"_s, 0}));
    settle();
    // The same message and revision is the same provider, so a second listener shares the answer
    // and the service is not asked again. Revision 1 below is another provider and asks once more.
    keep(pollResultsProvider({u"m1"_s, 0}));
    settle();
    EXPECT_EQ(chatOf(u"A"_s).resultsAskedFor, QStringList{u"m1"_s});
    keep(pollResultsProvider({u"m1"_s, 1}));
    settle();
    EXPECT_EQ(chatOf(u"A"_s).resultsAskedFor, (QStringList{u"m1"_s, u"m1"_s}));
    EXPECT_EQ(container->read(pollResultsProvider({u"m1"_s, 1})).latest()->voterTotal, 2);
}

TEST_F(ChatProviders, TheRealServiceProvidersAreBuiltAnewForEverySignedInUser)
{
    // The folder and the client are declared before the container, which gets only a plain pointer
    // to the client, so both outlive it.
    QTemporaryDir folder;
    backend::SupabaseClient client(
        QUrl(u"http://127.0.0.1:9"_s), u"key"_s,
        backend::SupabaseOptions{.sessionFolder = folder.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly});
    const auto real = makeContainer({
        state::overrideValue(backendClientProvider, &client),
        state::overrideWith(signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(test::signedInCell); }),
    });
    // A client alone is not enough: with nobody signed in there is no service.
    EXPECT_EQ(real->read(chatServiceProvider), nullptr);
    signIn(*real, u"A"_s);
    // Keeping the first service alive makes the comparison below sound: were it freed, the next
    // one could be given the same address and look like the same object.
    const std::shared_ptr<ChatService> first = real->read(chatServiceProvider);
    EXPECT_NE(dynamic_cast<SupabaseChatService *>(first.get()), nullptr);
    EXPECT_NE(dynamic_cast<SupabaseSafetyService *>(real->read(safetyServiceProvider).get()), nullptr);
    signIn(*real, u"B"_s);
    EXPECT_NE(real->read(chatServiceProvider), first);
    signOut(*real);
    EXPECT_EQ(real->read(chatServiceProvider), nullptr);
    EXPECT_EQ(real->read(safetyServiceProvider), nullptr);
}

} // namespace
} // namespace velto
