/*
 * Checks that the social tab catches up with changes other accounts make on a running backend:
 * unread counts, previews, plan answers, hidden rooms and blocks. A test writes through the chat
 * services of the three users, waiting for each write, then opens the tab and polls with
 * refreshedUntil until the widgets show the new state. The container gets Ana's client, so the tab
 * and anasChat act for the same account. Widgets and the unread total are checked side by side,
 * because hiding a room changes one and not the other.
 */
#include "models/send_ids.h"
#include "providers/account/account_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_writes.h"
#include "screens/chat/chat_screen.h"
#include "screens/social/tab/room_tag.h"
#include "screens/social/tab/social_screen.h"
#include "screens/social/tab/social_tab.h"
#include "services/chat/reaction_broadcast.h"
#include "services/chat/supabase_chat_service.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "widgets/gestures/dismiss_swipe.h"
#include "widgets/text_view.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Ana's social tab over the local test backend while Ben and Cleo write, propose and answer
// through their own clients.
namespace velto {
namespace {

class SocialTabOverBackend : public test::ScreenTest
{
protected:
    // The friendships are made before the container, so the tab's first reads already find them.
    void SetUp() override
    {
        test::makeFriends(ana, ben);
        test::makeFriends(ana, cleo);
        test::makeFriends(ben, cleo);
        makeContainer({state::overrideValue(backendClientProvider, &ana.client())});
        // The empty listener keeps the unread total subscribed to for as long as m_kept holds it,
        // whether or not a widget is watching.
        m_kept.push_back(container().listen(unreadTotalProvider, [](const auto &) {}));
    }

    void openTab() { show(new SocialTab(container())); }

    // Waits until `done` holds, letting the tab's 15-second refresh run every half second of real
    // time: the backend's room summaries can trail the writes, and a fetch needs time to answer.
    [[nodiscard]] bool refreshedUntil(const std::function<bool()> &done)
    {
        QElapsedTimer since;
        since.start();
        // The condition is tried first on each pass, so one that already holds costs no refresh.
        // It is called many times and must not change anything. The pause is measured in real time
        // while the refresh timer runs on the virtual scheduler: a condition that comes true after
        // 1.2 real seconds has seen about two refreshes, half a minute of virtual time.
        return settleUntil([&] {
            if (done())
                return true;
            if (since.elapsed() > 500) {
                m_scheduler->advance(SocialScreen::refreshEvery);
                since.restart();
            }
            return false;
        });
    }

    // What the room's unread pill says to a screen reader; "" without one.
    [[nodiscard]] QString unreadOf(const QString &room) const
    {
        const QWidget *pill = m_window->findChild<QWidget *>(u"unread-"_s + room);
        // isVisibleTo asks whether the pill would show if the window did, so a pill that exists
        // but is hidden counts as none.
        return pill == nullptr || !pill->isVisibleTo(m_window.get()) ? QString() : pill->accessibleName();
    }

    // A missing tag and a hidden one both read as an empty string.
    [[nodiscard]] QString planTagOf(const QString &room) const
    {
        const auto *tag = m_window->findChild<RoomTag *>(u"tag-plan-"_s + room);
        return tag == nullptr || !tag->isVisibleTo(m_window.get()) ? QString() : tag->label();
    }

    // Searches below the holder, because a child key such as "plan-status" occurs in every plan
    // card. A missing holder or child gives an empty string, so this can be polled before the card
    // exists.
    [[nodiscard]] QString textIn(const QString &key, const QString &childKey) const
    {
        const QWidget *holder = m_window->findChild<QWidget *>(key);
        const auto *text = holder == nullptr ? nullptr : holder->findChild<TextView *>(childKey);
        return text == nullptr ? QString() : text->text();
    }

    // The id of the room's open plan with this title, as the backend lists it to `chat`.
    [[nodiscard]] static QString planId(SupabaseChatService &chat, const QString &title)
    {
        // The first match wins, so plans within one test need different titles.
        for (const UpcomingPlan &plan : test::waitForTask(chat.upcomingPlans(QDateTime::currentDateTime()))) {
            if (plan.title == title)
                return plan.id;
        }
        return {};
    }

    // Dates count from the real clock, as planId also asks for plans from the current time on. The
    // plan lasts two hours, and acceptedBy stays empty: the proposer's own yes has to come from
    // the backend.
    [[nodiscard]] static PlanProposal planIn(int days, const QString &title)
    {
        const QDateTime start = QDateTime::currentDateTime().addDays(days);
        return {.title = title, .start = start, .end = start.addSecs(2 * 3600), .acceptedBy = {}};
    }

    // Drags the row left by two thirds of its width, then confirms. On a row 300 pixels wide the
    // pointer goes from x = 280 to x = 80. The return type is void because ASSERT_NE can be used
    // only in such functions.
    void swipeAway(const QString &roomId)
    {
        QWidget *row = find(u"conv-row-"_s + roomId);
        ASSERT_NE(row, nullptr);
        const QPoint from(row->width() - 20, row->height() / 2);
        m_pointer.drag(row, from, from - QPoint(row->width() * 2 / 3, 0), 300ms);
        settle();
        tap(u"row-leave-ok"_s);
        settle();
    }

    test::TempAppData m_data;
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::SignedInUser cleo{u"클레오"_s};
    // Separate from m_scheduler, so advancing the tab's refresh does not advance the time of these
    // services. It is declared before them and therefore destroyed after them.
    test::VirtualScheduler m_othersScheduler;
    // A service for Ana apart from the container's, so a test can write or read as her without
    // going through the tab.
    SupabaseChatService anasChat{ana.client(), std::make_shared<ReactionBroadcast>(), m_othersScheduler};
    SupabaseChatService bensChat{ben.client(), std::make_shared<ReactionBroadcast>(), m_othersScheduler};
    SupabaseChatService cleosChat{cleo.client(), std::make_shared<ReactionBroadcast>(), m_othersScheduler};
    std::vector<state::Subscription> m_kept;
};

TEST_F(SocialTabOverBackend, RoomsAppearWithTheirUnreadHideUntilTheNextMessageAndTheBadgeCountsThemAll)
{
    const QString dm = test::waitForTask(bensChat.openDm(ana.id()));
    test::waitForTask(bensChat.send(dm, u"안녕"_s, newMessageId()));
    const QString walk = test::waitForTask(cleosChat.createGroup({ana.id(), ben.id()}, u"산책 모임"_s));
    test::waitForTask(cleosChat.send(walk, u"토요일 어때?"_s, newMessageId()));
    test::waitForTask(cleosChat.send(walk, u"오후 두 시"_s, newMessageId()));
    openTab();

    // The total, the pill and the preview may catch up at different refreshes, so all three are
    // waited for together. The total of 3 is one message in the room of two and two in the group.
    ASSERT_TRUE(refreshedUntil([&] {
        return container().read(unreadTotalProvider) == 3 && has(u"unread-"_s + dm) &&
               textIn(u"conv-"_s + walk, u"preview-"_s + walk) == u"클레오: 오후 두 시"_s;
    }));
    EXPECT_EQ(unreadOf(walk), u"안 읽은 메시지 2개"_s);
    EXPECT_EQ(unreadOf(dm), u"안 읽은 메시지 1개"_s);
    EXPECT_EQ(textIn(u"conv-"_s + walk, u"preview-"_s + walk), u"클레오: 오후 두 시"_s);
    EXPECT_EQ(container().read(unreadTotalProvider), 3);

    swipeAway(dm);
    EXPECT_FALSE(has(u"conv-"_s + dm)) << "hidden on this computer at once";
    // Hiding a room of two takes away its row but not its unread message, so the total stays at 3.
    EXPECT_EQ(container().read(unreadTotalProvider), 3) << "the badge still counts the hidden room's message";
    test::waitForTask(cleosChat.send(walk, u"우산 챙겨"_s, newMessageId()));
    // The group's new count proves that a refresh has gone through, which gives the hidden room a
    // real chance to come back wrongly before the next check.
    ASSERT_TRUE(refreshedUntil([&] { return unreadOf(walk) == u"안 읽은 메시지 3개"_s; }));
    EXPECT_FALSE(has(u"conv-"_s + dm)) << "no new message in it yet";
    EXPECT_EQ(test::waitForTask(bensChat.conversations()).size(), 2) << "Ben's side is untouched";

    test::waitForTask(bensChat.send(dm, u"자니?"_s, newMessageId()));
    ASSERT_TRUE(refreshedUntil([&] { return has(u"conv-"_s + dm); })) << "a later message brings it back";
    // The message from before the hiding is still unread and counts along with the new one. With
    // the group's three that makes the total of 5 below.
    EXPECT_EQ(unreadOf(dm), u"안 읽은 메시지 2개"_s);
    EXPECT_EQ(container().read(unreadTotalProvider), 5);

    // Swiping a group away leaves it on the backend.
    swipeAway(walk);
    ASSERT_TRUE(refreshedUntil([&] { return !has(u"conv-"_s + walk); }));
    // Unlike the room of two, a swiped group is really left: Ana's list on the backend shrinks to
    // one room, and the group's three unread messages go from the total, 5 - 3 = 2.
    EXPECT_EQ(test::waitForTask(anasChat.conversations()).size(), 1);
    EXPECT_EQ(container().read(unreadTotalProvider), 2);
}

TEST_F(SocialTabOverBackend, PlansReadEachSidesAnswersInTheStripAndTheRowsTag)
{
    const QString dm = test::waitForTask(anasChat.openDm(ben.id()));
    const QString walk = test::waitForTask(bensChat.createGroup({ana.id(), cleo.id()}, u"산책 모임"_s));
    test::waitForTask(bensChat.sendPlan(walk, planIn(2, u"한강 산책"_s), newMessageId(), newMessageId()));
    test::waitForTask(anasChat.sendPlan(dm, planIn(3, u"저녁 약속"_s), newMessageId(), newMessageId()));
    const QString hike = planId(bensChat, u"한강 산책"_s);
    const QString dinner = planId(bensChat, u"저녁 약속"_s);
    ASSERT_FALSE(hike.isEmpty());
    ASSERT_FALSE(dinner.isEmpty());
    openTab();

    const auto status = [&](const QString &plan) { return textIn(u"plan-card-"_s + plan, u"plan-status"_s); };
    ASSERT_TRUE(refreshedUntil([&] { return !status(hike).isEmpty() && !status(dinner).isEmpty(); }));
    // Ben proposed to a group of three, so he counts as going while Ana and Cleo are still to
    // answer.
    EXPECT_EQ(status(hike), u"1명 참석 · 2명 대기"_s) << "the one who proposes goes";
    EXPECT_EQ(status(dinner), u"응답을 기다려요"_s) << "my own proposal between two";
    EXPECT_EQ(planTagOf(walk), u"약속 제안 · 응답 2명 대기"_s);

    test::waitForTask(cleosChat.acceptPlan(hike));
    test::waitForTask(bensChat.acceptPlan(dinner));
    // Only the dinner is waited for. Cleo's answer was written before Ben's, so the hike is
    // expected to have changed by the time his shows.
    ASSERT_TRUE(refreshedUntil([&] { return status(dinner) == u"참석 확정"_s; }));
    EXPECT_EQ(status(hike), u"2명 참석 · 1명 대기"_s);
    EXPECT_EQ(planTagOf(walk), u"약속 제안 · 응답 1명 대기"_s);

    // Ana answers through her own service and not in the tab, so the tab learns of it by
    // refreshing, just as with the others' answers.
    test::waitForTask(anasChat.acceptPlan(hike));
    ASSERT_TRUE(refreshedUntil([&] { return status(hike) == u"3명 모두 참석"_s; }));
    EXPECT_FALSE(has(u"tag-plan-"_s + walk)) << "nobody left to answer";

    // Ben's proposal in the room of two waits for me.
    test::waitForTask(bensChat.sendPlan(dm, planIn(4, u"영화"_s), newMessageId(), newMessageId()));
    const QString film = planId(bensChat, u"영화"_s);
    ASSERT_TRUE(refreshedUntil([&] { return status(film) == u"내 응답을 기다려요"_s; }));
}

// Reading is not posting: after Ben blocked Ana, the badge still counts what she has not read of
// his, and opening their room clears it.
TEST_F(SocialTabOverBackend, OpeningARoomWhoseOtherSideBlockedMeClearsItsUnread)
{
    const QString dm = test::waitForTask(bensChat.openDm(ana.id()));
    test::waitForTask(bensChat.send(dm, u"안녕"_s, newMessageId()));
    test::waitForTask(bensChat.send(dm, u"잘 지내?"_s, newMessageId()));
    // Called with Ben's client, so he is the one who blocks. It comes after both messages, which
    // leaves Ana something unread from before the block.
    test::waitForTask(ben.client().rpc(u"block_user"_s, {{u"p_user"_s, ana.id()}}));
    openTab();
    ASSERT_TRUE(refreshedUntil([&] { return unreadOf(dm) == u"안 읽은 메시지 2개"_s; }));
    EXPECT_EQ(container().read(unreadTotalProvider), 2);

    tap(u"conv-row-"_s + dm);
    ASSERT_NE(m_window->findChild<ChatScreen *>(), nullptr);
    // Polled, because the total drops to 0 only once the reading has reached the backend and come
    // back.
    EXPECT_TRUE(refreshedUntil([&] { return container().read(unreadTotalProvider) == 0; }));
    tap(u"chat-back"_s);
    EXPECT_TRUE(refreshedUntil([&] { return unreadOf(dm).isEmpty(); }));
}

// Messages of a member Ana blocked are hidden in the room, so the room's row previews the last one
// of somebody else, and so it does when the program starts again.
TEST_F(SocialTabOverBackend, TheRowPreviewsNoMessageOfABlockedMemberAlsoAfterARestart)
{
    const QString walk = test::waitForTask(cleosChat.createGroup({ana.id(), ben.id()}, u"산책 모임"_s));
    // The order matters: Cleo writes last, so blocking her has to move the preview back to Ben's
    // earlier message.
    test::waitForTask(bensChat.send(walk, u"토요일 어때?"_s, newMessageId()));
    test::waitForTask(cleosChat.send(walk, u"오후 두 시"_s, newMessageId()));
    openTab();
    const auto preview = [&] { return textIn(u"conv-"_s + walk, u"preview-"_s + walk); };
    ASSERT_TRUE(refreshedUntil([&] { return preview() == u"클레오: 오후 두 시"_s; }));

    // Blocks through the container, as the running program would, so its providers take part in
    // the change.
    test::waitForTask(blockUser(container(), cleo.id()));
    EXPECT_TRUE(refreshedUntil([&] { return preview() == u"벤: 토요일 어때?"_s; })) << preview().toStdString();

    // Started again: a new graph reads the rooms afresh.
    m_kept.clear();
    makeContainer({state::overrideValue(backendClientProvider, &ana.client())});
    openTab();
    EXPECT_TRUE(refreshedUntil([&] { return preview() == u"벤: 토요일 어때?"_s; })) << preview().toStdString();
}

} // namespace
} // namespace velto
