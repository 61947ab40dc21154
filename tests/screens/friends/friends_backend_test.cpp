/*
 * Runs Ben's friends tab against the test backend while the other users act through services on
 * their own clients. A test prepares events, requests or friendships, calls openAsBen(), works the
 * tab by widget key and waits with settleUntil() for the backend's answers to show. Rows are keyed
 * by the relation's id, so a test first reads Ben's list through his client to learn which key to
 * look for.
 */
#include "providers/account/account_providers.h"
#include "screens/friends/friends_tab.h"
#include "services/account/supabase_auth_service.h"
#include "services/friends/supabase_friend_service.h"
#include "support/fixed_now.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The friends tab of one user over the local test backend, with two and three users.
namespace velto {
namespace {

using test::at;

// Asks the backend through the user's own client. The user needs a profile, as the result is
// dereferenced at once.
[[nodiscard]] QString codeOf(const test::SignedInUser &user)
{
    return test::waitForTask(SupabaseAuthService(user.client()).fetchProfile())->friendCode;
}

// The relation of `relations` with the other user, by id.
[[nodiscard]] Friendship relationWith(const QList<Friendship> &relations, const test::SignedInUser &other)
{
    for (const Friendship &relation : relations) {
        if (relation.otherId == other.id())
            return relation;
    }
    // Throws instead of giving back a blank relation, whose empty id would make keys that match no
    // row and hide the real cause.
    throw std::runtime_error("no relation with that user");
}

class FriendsTabOverBackend : public test::ScreenTest
{
protected:
    // Ben's friends tab, as his program shows it.
    void openAsBen()
    {
        // Only the backend client is replaced; it is what makes this tab Ben's.
        makeContainer({state::overrideValue(backendClientProvider, &ben.client())});
        show(new FriendsTab(container()));
        ASSERT_TRUE(settleUntil([this] { return has(u"my-code-card"_s); }));
    }

    // A text counts when any visible view merely contains it, so a negative answer means that it
    // does not show even as part of a longer line.
    [[nodiscard]] bool textShown(const QString &text) const
    {
        const QList<TextView *> texts = m_window->findChildren<TextView *>();
        return std::any_of(texts.begin(), texts.end(), [&](const TextView *view) {
            return view->isVisibleTo(m_window.get()) && view->text().contains(text);
        });
    }

    // Members are built in this order, so the data directory and the fixed clock are in place
    // before either user is.
    test::TempAppData m_data;
    test::FixedNow m_now{at(2026, 3, 7, 12, 30)};
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
};

TEST_F(FriendsTabOverBackend, ARequestByCodeBecomesAFriendInTheChosenColourWithTodaysStatusAndNothingHidden)
{
    // The meeting runs 15:00 to 16:30 and the clinic visit 16:00 to 19:00, so they overlap and
    // make one busy stretch that ends at 19:00. The diary entry would carry it on to 21:00 if it
    // were counted, which is how the expected status gives a private entry away.
    test::saveEvents(ana, {test::sharedEntry(u"회의"_s, at(2026, 3, 7, 15), 90, EventVisibility::everyone),
                           test::sharedEntry(u"병원"_s, at(2026, 3, 7, 16), 180, EventVisibility::busyOnly),
                           test::sharedEntry(u"일기"_s, at(2026, 3, 7, 19), 120, EventVisibility::private_)});
    openAsBen();

    auto *input = find<QLineEdit>(u"friend-code-input"_s);
    input->setFocus();
    QTest::keyClicks(input, codeOf(ana));
    tap(u"friend-add"_s);
    ASSERT_TRUE(settleUntil([this] { return has(u"friend-add-message"_s); }));
    EXPECT_EQ(find<TextView>(u"friend-add-message"_s)->text(), u"친구 신청을 보냈어요"_s);
    // Read only after the message has appeared, when the request has been answered and the
    // relation can be found.
    const Friendship sent = relationWith(test::waitForTask(SupabaseFriendService(ben.client()).list()), ana);
    ASSERT_TRUE(settleUntil([&] { return has(u"outgoing-"_s + sent.id); }));

    SupabaseFriendService anasFriends(ana.client());
    test::waitForTask(anasFriends.respond(relationWith(test::waitForTask(anasFriends.list()), ben).id, true));
    // Ana accepted outside Ben's tab, so the tab is told to read its relations again.
    tap(u"friends-refresh"_s);
    const QString status = u"status-text-"_s + sent.id;
    // The row may first stand there with another status, so the wait is for the ending that means
    // busy and not just for the row.
    ASSERT_TRUE(settleUntil([&] { return has(status) && find<TextView>(status)->text().endsWith(u"바쁨"_s); }));
    // The busy-only entry counts as busy without its title; the private one does not count.
    EXPECT_EQ(find<TextView>(status)->text(), u"오후 7시까지 바쁨"_s);
    EXPECT_FALSE(textShown(u"병원"_s));
    EXPECT_FALSE(textShown(u"일기"_s));

    tap(u"friend-row-"_s + sent.id);
    // The swatch key is the ARGB value in decimal: 4290797690 is 0xFFC0607A, the colour expected
    // on the avatar below.
    tap(u"friend-color-4290797690"_s);
    // Choosing a colour leaves the sheet open; Escape closes it before the row is looked at.
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
    settle();
    const auto *avatar = find(u"friend-row-"_s + sent.id)->findChild<FriendAvatar *>();
    EXPECT_EQ(avatar->color().rgba(), 0xFFC0607AU);
}

TEST_F(FriendsTabOverBackend, ARequestTheOtherSideAcceptedIsAFriendAfterTheRefreshAndNoLongerWaits)
{
    openAsBen();
    auto *input = find<QLineEdit>(u"friend-code-input"_s);
    input->setFocus();
    QTest::keyClicks(input, codeOf(ana));
    tap(u"friend-add"_s);
    const Friendship sent = relationWith(test::waitForTask(SupabaseFriendService(ben.client()).list()), ana);
    ASSERT_TRUE(settleUntil([&] { return has(u"outgoing-"_s + sent.id); }));
    // Makes sure that the waiting text was there, so that its absence after the refresh means
    // something.
    ASSERT_TRUE(textShown(u"수락을 기다리는 중"_s));

    SupabaseFriendService anasFriends(ana.client());
    test::waitForTask(anasFriends.respond(relationWith(test::waitForTask(anasFriends.list()), ben).id, true));
    tap(u"friends-refresh"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"friend-"_s + sent.id); }));
    // The relation keeps its id when it is accepted; only the front part of the row's key changes
    // from outgoing to friend.
    EXPECT_FALSE(has(u"outgoing-"_s + sent.id));
    EXPECT_FALSE(textShown(u"수락을 기다리는 중"_s));
    // The heading over sent requests has to go along with its last row.
    EXPECT_FALSE(textShown(u"보낸 신청"_s));
    EXPECT_EQ(find<TextView>(u"friends-count"_s)->text(), u"친구 1명"_s);
}

TEST_F(FriendsTabOverBackend, ARequestReceivedIsAcceptedFromTheTab)
{
    test::SignedInUser cara{u"카라"_s};
    // Sent before the tab opens, so the request is already there when the tab first loads.
    test::waitForTask(SupabaseFriendService(cara.client()).requestByCode(codeOf(ben)));
    openAsBen();
    const Friendship asking = relationWith(test::waitForTask(SupabaseFriendService(ben.client()).list()), cara);
    ASSERT_TRUE(settleUntil([&] { return has(u"accept-"_s + asking.id); }));
    tap(u"accept-"_s + asking.id);
    ASSERT_TRUE(settleUntil([&] { return has(u"friend-"_s + asking.id); }));
    EXPECT_FALSE(has(u"incoming-"_s + asking.id));
    EXPECT_EQ(find<TextView>(u"friends-count"_s)->text(), u"친구 1명"_s);
}

TEST_F(FriendsTabOverBackend, ABlockedFriendLeavesTheListAndANewRequestIsRefusedInKorean)
{
    test::SignedInUser cara{u"카라"_s};
    test::makeFriends(ben, ana);
    test::makeFriends(cara, ben);
    openAsBen();
    const QList<Friendship> relations = test::waitForTask(SupabaseFriendService(ben.client()).list());
    const Friendship withAna = relationWith(relations, ana);
    const Friendship withCara = relationWith(relations, cara);
    // Waits for both rows, so that Ana's absence later comes from the block and not from a list
    // that is still loading.
    ASSERT_TRUE(settleUntil([&] { return has(u"friend-"_s + withAna.id) && has(u"friend-"_s + withCara.id); }));

    // Blocking takes three steps: the row opens the sheet, the sheet's action opens a question,
    // and the question has to be confirmed.
    tap(u"friend-row-"_s + withAna.id);
    tap(u"friend-sheet-block"_s);
    tap(u"block-confirm"_s);
    ASSERT_TRUE(settleUntil([&] { return !has(u"friend-"_s + withAna.id); }));
    EXPECT_EQ(m_messages->currentText(), u"차단했어요"_s);
    // Cara stays, which shows that the block took out one relation and not the whole list.
    EXPECT_TRUE(has(u"friend-"_s + withCara.id));

    auto *input = find<QLineEdit>(u"friend-code-input"_s);
    input->setFocus();
    QTest::keyClicks(input, codeOf(ana));
    tap(u"friend-add"_s);
    // The message about the block may still be showing, so a message that is merely present is not
    // enough; it has to be a different one.
    ASSERT_TRUE(settleUntil([this] {
        return !m_messages->currentText().isEmpty() && !m_messages->currentText().contains(u"차단했어요"_s);
    }));
    EXPECT_EQ(m_messages->currentText(), u"이 사람에게는 친구 신청을 보낼 수 없어요"_s);
    // The refusal comes as a passing message, and the line at the code field that confirms a sent
    // request must stay away.
    EXPECT_FALSE(has(u"friend-add-message"_s));
}

} // namespace
} // namespace velto
