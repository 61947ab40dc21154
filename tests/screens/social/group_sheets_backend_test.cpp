/*
 * Plays one group's life through the pick and info sheets against a running backend. Ana's screens
 * read from a container built on her client, while Ben and Cleo act through chat services on their
 * own clients. A room name changed in Ana's sheets is checked in Ben's conversation list, so it
 * has to have reached the backend to pass. The test is one story in which each step starts from
 * the members and name the step before left, so the steps cannot be reordered.
 */
#include "providers/account/account_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/friends/friend_overlay_providers.h"
#include "screens/chat/groups/group_info_sheet.h"
#include "screens/chat/groups/group_pick_sheet.h"
#include "services/chat/reaction_broadcast.h"
#include "services/chat/supabase_chat_service.h"
#include "support/backend_test_support.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/sheets/pill_sheet_header.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Ana makes, widens, renames and leaves a group with Ben and Cleo over the local test backend,
// through the group sheets; Ben watches through his own client.
namespace velto {
namespace {

class GroupSheetsOverBackend : public test::ScreenTest
{
protected:
    // The friendships are made before the container is built and its providers are listened to, so
    // the first load of the friends can already find Ben and Cleo.
    void SetUp() override
    {
        test::makeFriends(ana, ben);
        test::makeFriends(ana, cleo);
        makeContainer({state::overrideValue(backendClientProvider, &ana.client())});
        m_kept.push_back(container().listen(overlayFriendsProvider, [](const auto &) {}));
        m_kept.push_back(container().listen(conversationsProvider, [](const auto &) {}));
        showPage();
    }

    // Asks the backend anew on each call, so it can be polled inside settleUntil. A room missing
    // from Ben's list gives an empty string, which matches none of the names expected here.
    [[nodiscard]] QString bensNameOfTheRoom(const QString &room)
    {
        for (const Conversation &conversation : test::waitForTask(bensChat.conversations())) {
            if (conversation.id == room)
                return conversation.name;
        }
        return {};
    }

    void typeInto(const QString &key, const QString &text)
    {
        auto *field = find<QLineEdit>(key);
        ASSERT_NE(field, nullptr) << key.toStdString();
        field->selectAll();
        field->insert(text);
        settle();
    }

    [[nodiscard]] PillSheetHeader *header() const { return m_window->findChild<PillSheetHeader *>(); }

    // Members are built in this order and destroyed in reverse: the users and the scheduler stand
    // before the chat services, which are built from them.
    test::TempAppData m_data;
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::SignedInUser cleo{u"클레오"_s};
    test::VirtualScheduler m_othersScheduler;
    SupabaseChatService bensChat{ben.client(), std::make_shared<ReactionBroadcast>(), m_othersScheduler};
    SupabaseChatService cleosChat{cleo.client(), std::make_shared<ReactionBroadcast>(), m_othersScheduler};
    std::vector<state::Subscription> m_kept;
};

TEST_F(GroupSheetsOverBackend, AGroupIsMadeFromThePicksWidenedToTheLimitRenamedAndLeft)
{
    // Made from the friends picked, as the social tab makes it.
    const test::Awaited<GroupPickResult> picked(showGroupPickSheet(
        m_page, {.title = u"단체방 만들기"_s, .actionLabel = u"만들기"_s, .askName = true, .minPick = 2}));
    // The friends arrive from the backend some time after the sheet opens, so both rows must be
    // there before either is tapped.
    ASSERT_TRUE(settleUntil([&] { return has(u"group-pick-"_s + cleo.id()) && has(u"group-pick-"_s + ben.id()); }));
    tap(u"group-pick-"_s + cleo.id());
    tap(u"group-pick-"_s + ben.id());
    tap(header()->pill());
    ASSERT_TRUE(picked.value());
    QStringList ids;
    for (const Friendship &relation : picked.value()->friends)
        ids.append(relation.otherId);
    // Cleo was tapped first, so the ids follow the order of the taps.
    EXPECT_EQ(ids, (QStringList{cleo.id(), ben.id()}));
    const std::shared_ptr<ChatService> chat = container().read(chatServiceProvider);
    const QString room = test::waitForTask(chat->createGroup(ids, picked.value()->name));
    EXPECT_EQ(bensNameOfTheRoom(room), u"아나·클레오"_s) << "no name: named after the members";

    // Cleo leaves; Ana invites her back from the info sheet, where Ben is no candidate.
    test::waitForTask(cleosChat.leaveGroup(room));
    // The lambda captures nothing and takes the page and room as parameters. A coroutine's
    // parameters live in its own frame, while captures would die with this temporary lambda and
    // leave the open sheet reading freed memory.
    const test::Awaited<bool> left([](const QWidget *context, QString id) -> QCoro::Task<std::optional<bool>> {
        co_return co_await showGroupInfoSheet(context, std::move(id), std::nullopt, u"아나·클레오"_s);
    }(m_page, room));
    // Three members less Cleo makes two.
    ASSERT_TRUE(settleUntil([&] { return find<TextView>(u"group-info-count"_s)->text() == u"2명 · 최대 20명"_s; }));
    tap(u"group-invite"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"group-pick-"_s + cleo.id()); }));
    EXPECT_FALSE(has(u"group-pick-"_s + ben.id()));
    tap(u"group-pick-"_s + cleo.id());
    tap(header()->pill());
    ASSERT_TRUE(settleUntil([&] { return messageText() == u"1명을 초대했어요"_s; }));
    // Each poll moves the clock on ten seconds, so work scheduled for later can run while the
    // count goes from two back to three.
    ASSERT_TRUE(settleUntil([&] {
        m_scheduler->advance(std::chrono::seconds(10));
        return find<TextView>(u"group-info-count"_s)->text() == u"3명 · 최대 20명"_s;
    }));

    // Past the limit, the backend's own words.
    QStringList strangers;
    // Three members and 18 new ids make 21, one above the limit of 20.
    for (int i = 0; i < 18; ++i)
        strangers.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
    EXPECT_EQ(test::failureMessageOf(chat->addGroupMembers(room, strangers)), u"단체방은 최대 20명까지예요"_s);

    // Renamed, then back to the members' names.
    tap(u"group-rename"_s);
    // The spaces around the name are dropped before Ben sees it.
    typeInto(u"group-rename-field"_s, u"  주말 모임 "_s);
    tap(u"group-rename-ok"_s);
    ASSERT_TRUE(settleUntil([&] { return bensNameOfTheRoom(room) == u"주말 모임"_s; }));
    tap(u"group-rename"_s);
    // A name of spaces alone counts as no name, so the room is called after its members again.
    typeInto(u"group-rename-field"_s, u"   "_s);
    tap(u"group-rename-ok"_s);
    ASSERT_TRUE(settleUntil([&] { return bensNameOfTheRoom(room) == u"아나·클레오"_s; }));
    EXPECT_EQ(find<TextView>(u"group-info-title"_s)->text(), u"아나·클레오"_s);

    // Left: the sheet answers true and Ben's room goes on without Ana.
    tap(u"group-leave"_s);
    tap(u"group-leave-ok"_s);
    ASSERT_TRUE(settleUntil([&] { return left.hasEnded(); }));
    EXPECT_EQ(left.value(), true);
    // Ben's view leaves himself out, so with Ana gone only Cleo's name remains.
    EXPECT_EQ(bensNameOfTheRoom(room), u"클레오"_s);
}

} // namespace
} // namespace velto
