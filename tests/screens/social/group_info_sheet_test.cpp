/*
 * Opens the info sheet of a group room and checks what it shows, what it sends to the chat fake
 * and how it ends. The answer from info stays pending while the sheet is open: it becomes true
 * once a leave has gone through and false when the sheet is dismissed. Inviting goes through the
 * pick sheet, while renaming and leaving go through a dialog, and the info sheet stays open behind
 * them. Members and friends are set up before the sheet opens, except where a test delivers the
 * members late.
 */
#include "group_sheet_fixture.h"
#include "support/gui/keyboard_walk.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/rows/action_row.h"
#include "widgets/text_view.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using GroupInfoSheetTest = test::GroupSheetTest;

TEST_F(GroupInfoSheetTest, ItShowsTheTitleTheCountAndTheMembersWithTheUserMarked)
{
    // The number counts the others: f1, f2 and the user make the 3 that the count line shows.
    roomOf(2);
    const test::Awaited<bool> left = info();
    EXPECT_EQ(find<TextView>(u"group-info-title"_s)->text(), u"산책 모임"_s);
    EXPECT_EQ(find<TextView>(u"group-info-count"_s)->text(), u"3명 · 최대 20명"_s);
    const QList<TextView *> me = find(u"group-member-me"_s)->findChildren<TextView *>();
    // The name and the mark "(나)" share one text, so the row must hold a single text view.
    ASSERT_EQ(me.size(), 1);
    EXPECT_EQ(me.first()->text(), u"나 (나)"_s);
    EXPECT_EQ(find(u"group-member-f2"_s)->findChild<TextView *>()->text(), u"친구2"_s);
    // The colour is derived from the friend's id, not from the name shown.
    EXPECT_EQ(find(u"group-member-f2"_s)->findChild<FriendAvatar *>()->color(), friendColorFor(u"f2"_s));
    EXPECT_TRUE(find(u"group-invite"_s)->isEnabled());
}

TEST_F(GroupInfoSheetTest, AFullRoomInvitesNobodyAndARoomOfNineteenTakesOneMore)
{
    befriend(21);
    // 19 others and the user fill all 20 places. With 21 friends there are still candidates left,
    // so the row is disabled because of the full room and not for want of friends.
    roomOf(19);
    {
        // The inner scope ends this answer before the second sheet is opened for the other room.
        const test::Awaited<bool> left = info();
        EXPECT_FALSE(find(u"group-invite"_s)->isEnabled());
        EXPECT_EQ(find<ActionRow>(u"group-invite"_s)->subtitle()->text(), u"방이 가득 찼어요"_s);
        EXPECT_TRUE(find<ActionRow>(u"group-invite"_s)->subtitle()->isVisibleTo(m_window.get()));
        tap(u"group-invite"_s);
        EXPECT_FALSE(header()) << "no pick sheet opens";
        dismiss();
    }
    // 18 others and the user make 19, which leaves one place. Of the 21 friends, 18 are members,
    // so 3 can be picked, yet selecting all takes just 1.
    roomOf(18);
    const test::Awaited<bool> left = info();
    EXPECT_TRUE(find(u"group-invite"_s)->isEnabled());
    tap(u"group-invite"_s);
    ASSERT_TRUE(header());
    EXPECT_EQ(find<TextView>(u"group-friend-count"_s)->text(), u"친구 3명"_s) << "the members are left out";
    tap(u"group-toggle-all"_s);
    EXPECT_EQ(badge(), 1);
}

TEST_F(GroupInfoSheetTest, AnInvitationAddsThePicksInOrderRefetchesTheRoomsAndSaysHowMany)
{
    befriend(5);
    roomOf(2);
    const test::Awaited<bool> left = info();
    tap(u"group-invite"_s);
    EXPECT_EQ(header()->title()->text(), u"친구 초대"_s);
    // f5 is tapped before f3, so the ids sent tell pick order from list order.
    tap(u"group-pick-f5"_s);
    tap(u"group-pick-f3"_s);
    // Read just before confirming, so that earlier fetches don't pass for the one the invitation
    // causes.
    const int fetches = chat->conversationFetches;
    tap(header()->pill());
    ASSERT_EQ(chat->invitations.size(), 1);
    EXPECT_EQ(chat->invitations.first(), (std::pair{u"room"_s, QStringList{u"f5"_s, u"f3"_s}}));
    EXPECT_GT(chat->conversationFetches, fetches);
    EXPECT_EQ(messageText(), u"2명을 초대했어요"_s);
    EXPECT_TRUE(has(u"group-info-sheet"_s));
    EXPECT_FALSE(left.hasEnded());
}

TEST_F(GroupInfoSheetTest, AnInvitationClosedWithoutPicksCallsNothingAndARefusalIsSaidBehindTheMessageShown)
{
    befriend(4);
    roomOf(2);
    const test::Awaited<bool> left = info();
    tap(u"group-invite"_s);
    cancel();
    EXPECT_TRUE(chat->invitations.isEmpty());

    chat->groupRefusal = u"단체방은 최대 20명까지예요"_s;
    // With a message already on show, the refusal has to wait its turn. The five seconds below
    // must be enough for the first message to go, while the refusal is still showing.
    m_messages->show(u"먼저 있던 말"_s);
    tap(u"group-invite"_s);
    tap(u"group-pick-f3"_s);
    tap(header()->pill());
    EXPECT_EQ(messageText(), u"먼저 있던 말"_s) << "added behind the one showing";
    advance(std::chrono::seconds(5));
    EXPECT_EQ(messageText(), u"단체방은 최대 20명까지예요"_s);
    EXPECT_TRUE(has(u"group-info-sheet"_s));
}

TEST_F(GroupInfoSheetTest, ARenameStartsFromTheStoredNameAndSendsTheTrimmedTextOrNone)
{
    roomOf(2);
    // Spaces, zero-width spaces and an empty field each send no name. U+200B does not count as
    // white space for QString::trimmed, so trimming alone would send it as a name.
    for (const auto &[typed, sent] :
         {std::pair{u"  새 이름 "_s, std::optional(u"새 이름"_s)}, std::pair{u"   "_s, std::optional<QString>()},
          std::pair{u"\u200B\u200B"_s, std::optional<QString>()}, std::pair{QString(), std::optional<QString>()}}) {
        SCOPED_TRACE(typed.toStdString());
        // Emptied each round, so that the single rename checked below is this round's.
        chat->renames.clear();
        const test::Awaited<bool> left = info(u"산책 모임"_s);
        tap(u"group-rename"_s);
        auto *field = find<QLineEdit>(u"group-rename-field"_s);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), u"산책 모임"_s);
        EXPECT_TRUE(field->hasFocus()) << "focused at once";
        EXPECT_EQ(field->placeholderText(), u"비우면 친구 이름으로 자동"_s);
        type(u"group-rename-field"_s, typed);
        tap(u"group-rename-ok"_s);
        ASSERT_EQ(chat->renames.size(), 1);
        EXPECT_EQ(chat->renames.first(), (std::pair{u"room"_s, sent}));
        EXPECT_EQ(find<TextView>(u"group-info-title"_s)->text(), u"산책 모임"_s) << "the sheet keeps its title";
        dismiss();
    }
}

TEST_F(GroupInfoSheetTest, TheRenameFieldTakesThirtyAndNeitherEnterNorCancelSendsAnything)
{
    roomOf(2);
    const test::Awaited<bool> left = info();
    tap(u"group-rename"_s);
    auto *field = find<QLineEdit>(u"group-rename-field"_s);
    EXPECT_TRUE(field->text().isEmpty()) << "no stored name";
    // 35 characters are typed and the field keeps the first 30.
    type(u"group-rename-field"_s, QString(35, u'나'));
    EXPECT_EQ(field->text(), QString(30, u'나'));
    EXPECT_EQ(find<TextView>(u"group-rename-count"_s)->text(), u"30/30"_s);
    // Return in a line edit can set off a dialog's default button, so the dialog is checked after
    // settling, when a submit would have closed it.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_TRUE(has(u"group-rename-dialog"_s)) << "Enter does not submit";
    tap(u"group-rename-cancel"_s);
    EXPECT_FALSE(has(u"group-rename-dialog"_s));
    EXPECT_TRUE(chat->renames.isEmpty());
}

TEST_F(GroupInfoSheetTest, LeavingAsksFirstAndClosesWithTrueOnlyOnceTheServiceAgreed)
{
    roomOf(2);
    const test::Awaited<bool> left = info();
    tap(u"group-leave"_s);
    const auto *question = find<AlertDialog>(u"group-leave-dialog"_s);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title()->text(), u"단체방에서 나갈까요?"_s);
    EXPECT_EQ(question->text()->text(), u"나가면 이 방의 대화를 더 볼 수 없어요."_s);
    tap(question->buttons().front());
    EXPECT_TRUE(chat->leftGroups.isEmpty()) << "취소 calls nothing";

    // The fake refuses to leave the rooms listed here and gives the refusal as its message. It
    // records the refused attempt too, which is why leftGroups holds the room twice at the end.
    chat->refusedLeaves = {u"room"_s};
    chat->refusal = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;
    tap(u"group-leave"_s);
    tap(u"group-leave-ok"_s);
    EXPECT_EQ(messageText(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    EXPECT_TRUE(has(u"group-info-sheet"_s)) << "a failed leave keeps the sheet";
    EXPECT_FALSE(left.hasEnded());

    chat->refusedLeaves.clear();
    const int fetches = chat->conversationFetches;
    tap(u"group-leave"_s);
    tap(u"group-leave-ok"_s);
    EXPECT_EQ(chat->leftGroups, (QStringList{u"room"_s, u"room"_s})) << "asked twice, the second went through";
    EXPECT_GT(chat->conversationFetches, fetches);
    ASSERT_TRUE(left.hasEnded());
    EXPECT_EQ(left.value(), true);
}

TEST_F(GroupInfoSheetTest, ClosedWithoutLeavingItAnswersNo)
{
    roomOf(2);
    const test::Awaited<bool> left = info();
    dismiss();
    ASSERT_TRUE(left.hasEnded());
    EXPECT_EQ(left.value(), false);
}

TEST_F(GroupInfoSheetTest, WhileTheMembersLoadItCountsNoneAllowsTwentyPicksAndThenFollowsTheList)
{
    befriend(21);
    // With a source in place the member list arrives when the test adds it, so the sheet opens
    // without one. It then counts 0 members and leaves all 20 places free, and selecting all takes
    // 20 of the 21 friends.
    chat->memberSource.emplace();
    const test::Awaited<bool> left = info();
    EXPECT_EQ(find<TextView>(u"group-info-count"_s)->text(), u"0명 · 최대 20명"_s);
    tap(u"group-invite"_s);
    tap(u"group-toggle-all"_s);
    EXPECT_EQ(badge(), 20);
    cancel();

    // This changes the fake's list, and the add below delivers it to the sheet that is already
    // open. 19 others and the user make 20, so the invite row becomes disabled without reopening
    // the sheet.
    roomOf(19);
    chat->memberSource->add(chat->members);
    settle();
    EXPECT_EQ(find<TextView>(u"group-info-count"_s)->text(), u"20명 · 최대 20명"_s);
    EXPECT_FALSE(find(u"group-invite"_s)->isEnabled());
}

TEST_F(GroupInfoSheetTest, TheKeyboardReachesEveryAction)
{
    roomOf(2);
    // Keyboard focus needs an active window, so the walk must not start before the window has
    // become one.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    const test::Awaited<bool> left = info();
    QStringList keys;
    for (QWidget *stop : test::tabRound())
        keys.append(test::keyOf(stop));
    for (const QString &key : {u"group-invite"_s, u"group-rename"_s, u"group-leave"_s})
        EXPECT_TRUE(keys.contains(key)) << key.toStdString() << " in " << keys.join(u' ').toStdString();
    // Being a tab stop is not enough: Return on the focused row has to open the question as a tap
    // does.
    find<QWidget>(u"group-leave"_s)->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Return);
    EXPECT_TRUE(has(u"group-leave-dialog"_s));
}

} // namespace
} // namespace velto
