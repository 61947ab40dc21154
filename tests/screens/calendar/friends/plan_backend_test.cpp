/*
 * Sends plans through the real chat service and tables of a local test backend and reads them back
 * as the receiving friends. Ana is the user of the sheet; ben is her friend from the start, while
 * cara becomes one when a test says so. The helpers open a member's own view of a room or
 * calendar, so the checks see what was stored and not what the sheet believes it sent. Answers
 * arrive over a connection, so the tests wait with settleUntil and waitForTask instead of settling
 * once.
 */
#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "repositories/supabase_event_repository.h"
#include "screens/calendar/friends/plan_sheet.h"
#include "services/chat/reaction_broadcast.h"
#include "services/chat/supabase_chat_service.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/stream_recorder.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "widgets/frame/page.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Plans sent from the plan sheet of one user, as their friends' rooms receive them over the local
// test backend.
namespace velto {
namespace {

// The plan messages in one room, as a member's chat service shows them.
[[nodiscard]] QList<ChatMessage> planMessagesIn(const test::SignedInUser &member, const QString &otherId)
{
    // Declared before the service that is handed it, so it is destroyed after that service.
    test::VirtualScheduler scheduler;
    SupabaseChatService chat(member.client(), std::make_shared<ReactionBroadcast>(), scheduler);
    // The room is opened from the member's side, with the other user's id, and leads to the same
    // messages.
    const QString room = test::waitForTask(chat.openDm(otherId));
    test::StreamRecorder<QList<ChatMessage>> seen(chat.watchMessages(room));
    EXPECT_TRUE(seen.waitForValues(1));
    QList<ChatMessage> plans;
    // Only the latest list counts; each value of the stream is a list of messages, not a single
    // new one.
    for (const ChatMessage &message : seen.values.last()) {
        if (message.plan)
            plans.append(message);
    }
    return plans;
}

[[nodiscard]] QList<PlanProposal> plansIn(const test::SignedInUser &member, const QString &otherId)
{
    QList<PlanProposal> plans;
    // Reading the plan without a check is fine here, since messages without one were left out
    // before.
    for (const ChatMessage &message : planMessagesIn(member, otherId))
        plans.append(*message.plan);
    return plans;
}

// The entries of the user's calendar on the backend.
[[nodiscard]] QList<Event> calendarOf(const test::SignedInUser &user)
{
    SupabaseEventRepository calendar(std::make_unique<SupabaseTable>(user.client(), CalendarTables::events, user.id()));
    return test::waitForTask(firstValue(calendar.watchAll()));
}

[[nodiscard]] Friendship friendOf(const test::SignedInUser &user, const QString &nickname)
{
    // A record made by hand: otherId must be the real user id, because that is what the sheet
    // opens rooms with.
    return Friendship{.id = u"f-"_s + user.id(), .otherId = user.id(), .nickname = nickname};
}

class PlanSheetOverBackend : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        // Cara is left out on purpose; the first test needs her room to be refused.
        test::makeFriends(ana, ben);
        // The container acts as ana: whatever the sheet does goes through her client.
        makeContainer({state::overrideValue(backendClientProvider, &ana.client()),
                       state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data({}))});
        showPage();
    }

    test::TempAppData m_data;
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::SignedInUser cara{u"카라"_s};
};

TEST_F(PlanSheetOverBackend, APartlyFailedPlanIsSentOnToTheRestAndEveryRoomHoldsItOnce)
{
    // A gap from 17:00 to 23:00 lets the plan keep its first suggestion, 19:00 to 21:00, which the
    // checks below expect. Ben comes before cara, so his room is reached before hers fails.
    const test::Awaited<int> sent(showPlanSheet(m_page, container(), QDate(2026, 3, 14), FreeDay{{{17 * 60, 23 * 60}}},
                                                {friendOf(ben, u"벤"_s), friendOf(cara, u"카라"_s)}));
    settle();
    tap(u"plan-send"_s);
    // Cara is no friend yet: her room cannot be opened.
    ASSERT_TRUE(settleUntil([this] { return has(u"plan-error"_s); }));
    EXPECT_TRUE(find<TextView>(u"plan-error"_s)->text().startsWith(u"1곳에 보냈고 나머지는 보내지 못했어요. ("_s));
    // The sheet's task goes on waiting after the failure, which is what makes a second tap
    // possible.
    EXPECT_FALSE(sent.hasEnded());

    test::makeFriends(cara, ana);
    tap(u"plan-send"_s);
    ASSERT_TRUE(settleUntil([&] { return sent.hasEnded(); }));
    // The number covers both tries: ben from the first and cara from the second.
    EXPECT_EQ(sent.value(), 2);

    for (const test::SignedInUser *member : {&ben, &cara}) {
        const QList<PlanProposal> plans = plansIn(*member, ana.id());
        // One plan in ben's room shows that the second try did not send to him again.
        ASSERT_EQ(plans.size(), 1) << "each room once";
        // No title was typed, so the plan carries the default one.
        EXPECT_EQ(plans[0].title, u"약속"_s);
        EXPECT_EQ(plans[0].start, QDateTime(QDate(2026, 3, 14), QTime(19, 0)));
        EXPECT_EQ(plans[0].end, QDateTime(QDate(2026, 3, 14), QTime(21, 0)));
    }
}

// Sent to each friend's room in one go, the plan is one entry in the proposer's calendar however
// many friends accept it, and one in each of theirs.
TEST_F(PlanSheetOverBackend, APlanSentToEachFriendIsOneEntryForTheProposerWhenBothAccept)
{
    // Here all three are connected before the sheet opens, so a single tap reaches both rooms.
    test::makeFriends(cara, ana);
    const test::Awaited<int> sent(showPlanSheet(m_page, container(), QDate(2026, 3, 14), FreeDay{{{17 * 60, 23 * 60}}},
                                                {friendOf(ben, u"벤"_s), friendOf(cara, u"카라"_s)}));
    settle();
    tap(u"plan-send"_s);
    ASSERT_TRUE(settleUntil([&] { return sent.hasEnded(); }));
    ASSERT_EQ(sent.value(), 2);

    // Each friend accepts through their own client, as on a device of their own.
    for (const test::SignedInUser *member : {&ben, &cara}) {
        test::VirtualScheduler scheduler;
        SupabaseChatService chat(member->client(), std::make_shared<ReactionBroadcast>(), scheduler);
        const QList<ChatMessage> plans = planMessagesIn(*member, ana.id());
        ASSERT_EQ(plans.size(), 1);
        // The message id was read through another service of the same member; it is the backend's
        // id and so holds here too.
        test::waitForTask(chat.acceptPlan(plans[0].id));
        // Counted right after accepting, so the entry is there as soon as the task has ended.
        EXPECT_EQ(calendarOf(*member).size(), 1);
    }
    // Read after both have accepted: two acceptances of one sending must not leave two entries
    // here.
    const QList<Event> anas = calendarOf(ana);
    ASSERT_EQ(anas.size(), 1) << "one entry for the proposer";
    EXPECT_EQ(anas[0].title, u"약속"_s);
    EXPECT_EQ(anas[0].startAt, QDateTime(QDate(2026, 3, 14), QTime(19, 0)));
}

} // namespace
} // namespace velto
