#include "gateway_calls.h"
#include "support/test_values.h"
#include "user_session.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Members leaving a group while others leave or invite, each in a transaction of its own on
// PostgreSQL, as requests to a hosted project would.
namespace velto::test {
namespace {

class GroupLeaveRace : public ::testing::Test
{
protected:
    // A group of Ana's with Ben, Cleo having left it already, and a message in it.
    void SetUp() override
    {
        befriend(ben, ana);
        befriend(cleo, ana);
        befriend(dan, ana);
        room = rpc(ana, u"create_group"_s, {{u"p_title"_s, u"셋"_s}, {u"p_members"_s, QJsonArray{ben.id, cleo.id}}})
                   .json()
                   .toString();
        ASSERT_FALSE(room.isEmpty());
        ASSERT_EQ(rpc(ana, u"send_message"_s, {{u"p_conv"_s, room}, {u"p_body"_s, u"안녕"_s}}).status, 204);
        ASSERT_EQ(rpc(cleo, u"leave_group"_s, {{u"p_conv"_s, room}}).status, 204);
    }

    [[nodiscard]] bool roomIsGone() const
    {
        return storedRows(u"conversations?select=id&id=eq."_s + room).isEmpty() &&
               storedRows(u"messages?select=id&conversation_id=eq."_s + room).isEmpty() &&
               storedRows(u"conversation_members?select=user_id&conversation_id=eq."_s + room).isEmpty();
    }

    const BackendUser ana = LocalBackend::shared().createUser();
    const BackendUser ben = LocalBackend::shared().createUser();
    const BackendUser cleo = LocalBackend::shared().createUser();
    const BackendUser dan = LocalBackend::shared().createUser();
    QString room;
};

TEST_F(GroupLeaveRace, TheLastTwoLeavingTogetherTakeTheRoomAndItsMessagesWithThem)
{
    UserSession anaLeaves(ana, "leave-race-ana"_ba);
    UserSession benLeaves(ben, "leave-race-ben"_ba);
    ASSERT_EQ(anaLeaves.run("select public.leave_group($1)"_ba, {room.toUtf8()}), std::nullopt);
    // Ben leaves while Ana's leave is not yet committed: he waits for it, or (as before the fix)
    // goes on seeing her member row.
    ASSERT_EQ(benLeaves.runWhileHeldBy(anaLeaves, "select public.leave_group($1)"_ba, {room.toUtf8()}), std::nullopt);
    benLeaves.commit();

    EXPECT_TRUE(roomIsGone()) << "the room went with its members";
}

// Ana invites Dan on one device while she leaves on another, the last to go: the room is gone by
// the time the invitation goes through, which is refused as for any room she is not in.
TEST_F(GroupLeaveRace, AnInvitationIntoARoomItsLastMemberJustLeftIsRefusedInOurOwnWords)
{
    ASSERT_EQ(rpc(ben, u"leave_group"_s, {{u"p_conv"_s, room}}).status, 204);
    UserSession anaLeaves(ana, "leave-race-ana"_ba);
    UserSession anaInvites(ana, "invite-race-ana"_ba);
    ASSERT_EQ(anaLeaves.run("select public.leave_group($1)"_ba, {room.toUtf8()}), std::nullopt);
    const std::optional<QString> refusal = anaInvites.runWhileHeldBy(
        anaLeaves, "select public.add_group_members($1, array[$2::uuid])"_ba, {room.toUtf8(), dan.id.toUtf8()});
    anaInvites.commit();

    ASSERT_TRUE(refusal) << "no invitation into a room that is gone";
    EXPECT_EQ(*refusal, u"conversation not found"_s);
    EXPECT_TRUE(roomIsGone());
}

} // namespace
} // namespace velto::test
