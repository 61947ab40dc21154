/*
 * Runs each friend write against the fake service and counts the questions for the relations
 * before and after it. A signed-in user and a live subscription are set up first, so a write that
 * went through shows as exactly one more question and a refused one as none. Signing out then
 * shows that a write without a service ends quietly and reaches nothing.
 */
#include "data/sync_exception.h"
#include "friend_provider_fixture.h"
#include "providers/friends/friend_writes.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// The friend writes over a fake service: each has the relations read again, only once it went
// through, and none writes without a service.
namespace velto {
namespace {

class FriendWrites : public test::FriendProviders
{
protected:
    void SetUp() override
    {
        // The relations must have a reader, or invalidating them need not lead to another question
        // and the counts would prove nothing.
        m_relations = container->listen(
            friendshipsProvider, [](const state::AsyncValue<QList<Friendship>> &) {}, state::Fire::immediately);
        signIn(u"A"_s);
    }

    [[nodiscard]] int listQuestions()
    {
        // A read caused by the last write may still be waiting to run, so it is let through before
        // the counter is looked at.
        settle();
        return service->listQuestions;
    }

    // `start()` can run in this initializer because the base's account, service and stores are
    // built by then. The subscription is declared after the container and so is released before
    // it.
    std::unique_ptr<state::Container> container = start();
    state::Subscription m_relations;
};

using Write = std::function<QCoro::Task<>(state::Container &)>;

// Drops the server's answer so that the request fits `Write`, which returns nothing.
[[nodiscard]] QCoro::Task<> requestAFriend(state::Container &container)
{
    (void)co_await requestFriendByCode(container, u"VELTO-ABC123"_s);
}

TEST_F(FriendWrites, AWriteHasTheRelationsReadAgainOnlyOnceItWentThrough)
{
    struct Case {
        const char *name;
        Write write;
    };
    const QList<Case> cases{
        {"request", &requestAFriend},
        {"answer", [](state::Container &on) { return answerFriendRequest(on, u"f1"_s, true); }},
        {"remove", [](state::Container &on) { return removeFriendship(on, u"f2"_s); }},
    };
    for (const Case &each : cases) {
        // The case before left its refusal set, and with it this first write would throw.
        service->writeRefusal.reset();
        const int before = listQuestions();
        test::waitForTask(each.write(*container));
        EXPECT_EQ(listQuestions(), before + 1) << each.name;

        service->writeRefusal = u"친구는 최대 100명까지 만들 수 있어요"_s;
        const int refused = listQuestions();
        EXPECT_THROW(test::waitForTask(each.write(*container)), SyncException) << each.name;
        EXPECT_EQ(listQuestions(), refused) << each.name << ": nothing changed, nothing read again";
    }
    // Two each, one accepted and one refused: the refused writes did reach the service and failed
    // there.
    EXPECT_EQ(service->codesRequested.size(), 2);
    EXPECT_EQ(service->responses.size(), 2);
    EXPECT_EQ(service->removals.size(), 2);
}

TEST_F(FriendWrites, ARequestTellsTheServersAnswerAndNoneWithoutAService)
{
    service->requestAnswer = FriendRequestResult::alreadyFriends;
    EXPECT_EQ(test::waitForTask(requestFriendByCode(*container, u"VELTO-ABC123"_s)),
              std::optional<FriendRequestResult>(FriendRequestResult::alreadyFriends));

    signOut();
    EXPECT_EQ(test::waitForTask(requestFriendByCode(*container, u"VELTO-ABC123"_s)), std::nullopt);
    test::waitForTask(removeFriendship(*container, u"f2"_s));
    // The one code is from before the sign-out. The second request gave no answer and the removal
    // ended without an error, and neither got to the service.
    EXPECT_EQ(service->codesRequested.size(), 1);
    EXPECT_TRUE(service->removals.isEmpty());
}

} // namespace
} // namespace velto
