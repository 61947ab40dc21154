/*
 * Checks the writes on rooms and blocks by counting how often the fake services are asked for
 * their lists. The fixture listens to the conversations and the blocked ids and signs in as user
 * A, so a list that is marked stale is fetched again. The tests compare the counters before and
 * after a write that succeeds, one that is refused, and one made while signed out.
 */
#include "chat_provider_fixture.h"
#include "data/sync_exception.h"
#include "providers/chat/room_writes.h"
#include "providers/chat/safety_writes.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// The room and safety writes over fake services: each has what follows from it read again, and
// only once it went through.
namespace velto {
namespace {

class RoomWrites : public test::ChatProviderTest
{
protected:
    void SetUp() override
    {
        // Both listeners stay for the whole test. Without one, a stale list could wait for its
        // next reader and the counters would not show the effect of a write.
        m_rooms = container->listen(
            conversationsProvider, [](const state::AsyncValue<QList<Conversation>> &) {}, state::Fire::immediately);
        m_blocked = container->listen(
            blockedIdsProvider, [](const QSet<QString> &) {}, state::Fire::immediately);
        signIn(*container, u"A"_s);
    }

    // How often each list was fetched so far.
    [[nodiscard]] int roomFetches()
    {
        // Settling first lets a fetch started by the last write reach the counter before it is
        // read.
        settle();
        return chatOf(u"A"_s).conversationFetches;
    }
    [[nodiscard]] int blockFetches()
    {
        settle();
        return safetyOf(u"A"_s).blockFetches;
    }

    std::unique_ptr<state::Container> container = makeChatContainer();
    state::Subscription m_rooms;
    state::Subscription m_blocked;
};

using Write = std::function<QCoro::Task<>(state::Container &)>;

TEST_F(RoomWrites, AGroupWriteHasTheRoomListReadAgainOnlyOnceItWentThrough)
{
    // The table gives the three writes one signature, so one loop can hold them to the same rule.
    struct Case {
        const char *name;
        Write write;
    };
    const QList<Case> cases{
        {"leave", [](state::Container &on) { return leaveGroupRoom(on, u"g1"_s); }},
        {"invite", [](state::Container &on) { return addGroupRoomMembers(on, u"g1"_s, QStringList{u"B"_s}); }},
        {"rename", [](state::Container &on) { return renameGroupRoom(on, u"g1"_s, u"새 이름"_s); }},
    };
    test::FakeChatService &chat = chatOf(u"A"_s);
    for (const Case &each : cases) {
        // The previous case ended with both refusals set, so they are cleared before the write
        // that has to succeed.
        chat.groupRefusal.reset();
        chat.refusedLeaves.clear();
        const int before = roomFetches();
        test::waitForTask(each.write(*container));
        EXPECT_EQ(roomFetches(), before + 1) << each.name;

        chat.groupRefusal = u"방장만 바꿀 수 있어요"_s;
        // Leaving is refused by room id and the other group writes by the message above, so both
        // are set whichever case runs.
        chat.refusedLeaves = {u"g1"_s};
        const int refused = roomFetches();
        EXPECT_THROW(test::waitForTask(each.write(*container)), SyncException)
            << each.name << ": the failure passes on";
        EXPECT_EQ(roomFetches(), refused) << each.name << ": nothing changed, nothing read again";
    }
    // The fake notes a leave even when it refuses it, hence two entries for one success and one
    // refusal. Renames and invitations are noted only when accepted.
    EXPECT_EQ(chat.leftGroups, (QStringList{u"g1"_s, u"g1"_s}));
    EXPECT_EQ(chat.renames.size(), 1);
    EXPECT_EQ(chat.invitations.size(), 1);
}

TEST_F(RoomWrites, ABlockOrAReportReadsAgainTheBlockedListAndTheRoomsButARefusedBlockNothing)
{
    const int rooms = roomFetches();
    const int blocked = blockFetches();
    test::waitForTask(blockUser(*container, u"X"_s));
    EXPECT_EQ(roomFetches(), rooms + 1);
    EXPECT_EQ(blockFetches(), blocked + 1);

    // With the block included, one report must refresh both lists once, which takes each from one
    // fetch above its start to two.
    SafetyReport report{.messageId = u"m1"_s, .reason = ReportReason::spam, .detail = u"광고"_s, .alsoBlock = true};
    test::waitForTask(sendSafetyReport(*container, std::move(report)));
    EXPECT_EQ(roomFetches(), rooms + 2);
    EXPECT_EQ(blockFetches(), blocked + 2);
    ASSERT_EQ(safetyOf(u"A"_s).reports.size(), 1);
    EXPECT_TRUE(safetyOf(u"A"_s).reports[0].aboutMessage);
    EXPECT_EQ(safetyOf(u"A"_s).reports[0].about, u"m1"_s);

    safetyOf(u"A"_s).blockRefusal = u"차단하지 못했어요"_s;
    EXPECT_THROW(test::waitForTask(blockUser(*container, u"Y"_s)), SyncException);
    // Both counts stay at two above the start, since the refused block must not cause a fetch.
    EXPECT_EQ(roomFetches(), rooms + 2);
    EXPECT_EQ(blockFetches(), blocked + 2);
}

TEST_F(RoomWrites, WithoutAServiceNothingIsWrittenOrOpened)
{
    // The fake service of A can still be asked after the sign-out, which is how the test sees that
    // no call reached it.
    signOut(*container);
    EXPECT_EQ(test::waitForTask(openDirectRoom(*container, u"B"_s)), std::nullopt);
    EXPECT_EQ(test::waitForTask(createGroupRoom(*container, QStringList{u"B"_s, u"C"_s}, std::nullopt)), std::nullopt);
    test::waitForTask(leaveGroupRoom(*container, u"g1"_s));
    EXPECT_TRUE(chatOf(u"A"_s).dmCalls.isEmpty());
    EXPECT_TRUE(chatOf(u"A"_s).groupCalls.isEmpty());
    EXPECT_TRUE(chatOf(u"A"_s).leftGroups.isEmpty());
}

} // namespace
} // namespace velto
