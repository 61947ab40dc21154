/*
 * Opens the sheet on which friends are picked, for a new group or for an invitation, and checks
 * the picks, the name and the answer it gives. Candidates come from the friend fake by way of
 * friendshipsProvider, less the excluded ids, so a test that changes the relations while a list is
 * loaded must invalidate the provider and settle. Picks keep their own order and feed the badge,
 * the chips, the placeholder of the name and the result. Confirming answers with the friends and
 * an optional name, and cancelling answers with nothing.
 */
#include "group_sheet_fixture.h"
#include "screens/chat/groups/picked_chip.h"
#include "screens/chat/groups/picked_chips.h"
#include "support/gui/animation_clock.h"
#include "support/gui/keyboard_walk.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/text_view.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using GroupPickSheetTest = test::GroupSheetTest;

// Keeps the order of the friends, so that comparing the ids also checks the order of the picks.
[[nodiscard]] QStringList idsOf(const QList<Friendship> &friends)
{
    QStringList ids;
    for (const Friendship &relation : friends)
        ids.append(relation.otherId);
    return ids;
}

TEST_F(GroupPickSheetTest, TheSearchShowsFromElevenCandidatesAndFiltersByATrimmedCaseSensitiveSubstring)
{
    // The two counts stand on either side of the limit: 10 friends get no search field and 11 do.
    for (const auto &[count, searchable] : {std::pair{10, false}, std::pair{11, true}}) {
        SCOPED_TRACE(count);
        befriend(count);
        const test::Awaited<GroupPickResult> answer = newGroup();
        EXPECT_EQ(has(u"group-search"_s), searchable);
        EXPECT_EQ(find<TextView>(u"group-friend-count"_s)->text(), u"친구 %1명"_s.arg(count));
        cancel();
        ASSERT_TRUE(answer.hasEnded());
    }

    // Hangul has no upper and lower case, so a Latin name is added for the case check. It makes 12
    // friends with the 11 from the last round, and the sheet sees it once the provider has fetched
    // again.
    friends->relations.append(test::namedRelation(u"ann"_s, u"Ann"_s));
    container().invalidate(friendshipsProvider);
    settle();
    const test::Awaited<GroupPickResult> answer = newGroup();
    // Without its outer spaces the text is part of 친구1, 친구10 and 친구11, but not of 친구2.
    type(u"group-search"_s, u" 친구1 "_s);
    for (const QString &shown : {u"f1"_s, u"f10"_s, u"f11"_s})
        EXPECT_TRUE(has(u"group-pick-"_s + shown)) << shown.toStdString();
    EXPECT_FALSE(has(u"group-pick-f2"_s));
    EXPECT_EQ(find<TextView>(u"group-friend-count"_s)->text(), u"친구 12명"_s) << "the search leaves the count alone";
    type(u"group-search"_s, u"ann"_s);
    EXPECT_TRUE(has(u"group-pick-no-match"_s)) << "case-sensitive";
    EXPECT_EQ(find<TextView>(u"group-pick-no-match"_s)->text(), u"찾는 이름이 없어요"_s);
    type(u"group-search"_s, u"Ann"_s);
    EXPECT_TRUE(has(u"group-pick-ann"_s));
    EXPECT_FALSE(has(u"group-pick-no-match"_s));
}

TEST_F(GroupPickSheetTest, ANewGroupWaitsForTwoFriendsAndSaysSo)
{
    befriend(3);
    const test::Awaited<GroupPickResult> answer = newGroup();
    EXPECT_TRUE(has(u"group-picked-empty"_s));
    EXPECT_FALSE(has(u"group-picked-row"_s));
    EXPECT_FALSE(badge()) << "no badge at zero";
    EXPECT_FALSE(canAct());
    EXPECT_EQ(find<TextView>(u"group-pick-hint"_s)->text(), u"친구를 2명 이상 골라 주세요"_s);

    // One pick shows the badge and the row of chips, but the action and the hint wait for the
    // second.
    tap(u"group-pick-f2"_s);
    EXPECT_EQ(badge(), 1);
    EXPECT_FALSE(canAct());
    EXPECT_TRUE(has(u"group-pick-hint"_s));
    EXPECT_TRUE(has(u"group-picked-row"_s));
    EXPECT_FALSE(has(u"group-picked-empty"_s));
    tap(header()->pill());
    EXPECT_FALSE(answer.hasEnded()) << "a disabled action does nothing";

    // f1 is picked after f2 although it stands before it in the list, so the answer below shows
    // that pick order wins.
    tap(u"group-pick-f1"_s);
    EXPECT_EQ(badge(), 2);
    EXPECT_TRUE(canAct());
    EXPECT_FALSE(has(u"group-pick-hint"_s));
    tap(header()->pill());
    ASSERT_TRUE(answer.hasEnded());
    ASSERT_TRUE(answer.value());
    EXPECT_EQ(idsOf(answer.value()->friends), (QStringList{u"f2"_s, u"f1"_s})) << "in pick order";
}

TEST_F(GroupPickSheetTest, AnInvitationIntoARoomOfEighteenPicksAtMostTwoAndSelectAllTakesTheFirstTwo)
{
    befriend(6);
    // Leaving out f1 makes f2 to f6 the candidates, and 2 of them may be picked.
    const auto invite = [this] {
        return pick({.title = u"친구 초대"_s, .actionLabel = u"초대"_s, .excluded = {u"f1"_s}, .maxPick = 2});
    };
    {
        const test::Awaited<GroupPickResult> answer = invite();
        EXPECT_FALSE(has(u"group-pick-f1"_s)) << "members are no candidates";
        EXPECT_FALSE(has(u"group-pick-hint"_s)) << "no hint for a minimum of one";
        EXPECT_FALSE(has(u"group-name-box"_s)) << "no name asked";
        // f4 and f2 fill both places, so the tap on f5 is ignored rather than pushing out an
        // earlier pick.
        for (const QString &id : {u"f4"_s, u"f2"_s, u"f5"_s})
            tap(u"group-pick-"_s + id);
        EXPECT_EQ(badge(), 2);
        EXPECT_FALSE(find<QAbstractButton>(u"group-pick-f5"_s)->isChecked()) << "the third tap changes nothing";
        tap(header()->pill());
        ASSERT_TRUE(answer.value());
        EXPECT_EQ(idsOf(answer.value()->friends), (QStringList{u"f4"_s, u"f2"_s}));
        EXPECT_FALSE(answer.value()->name);
    }
    const test::Awaited<GroupPickResult> answer = invite();
    EXPECT_EQ(find<QAbstractButton>(u"group-toggle-all"_s)->text(), u"모두 선택"_s);
    // Takes f2 and f3, the first two in list order. The button then offers to clear, although f4
    // to f6 are not picked: reaching the maximum counts as having all.
    tap(u"group-toggle-all"_s);
    EXPECT_EQ(find<QAbstractButton>(u"group-toggle-all"_s)->text(), u"모두 해제"_s);
    EXPECT_EQ(badge(), 2);
    tap(header()->pill());
    ASSERT_TRUE(answer.value());
    EXPECT_EQ(idsOf(answer.value()->friends), (QStringList{u"f2"_s, u"f3"_s}));
}

TEST_F(GroupPickSheetTest, SelectAllPicksFromEveryCandidateWhateverTheSearchShowsAndClearAllEmptiesThePicks)
{
    befriend(12);
    const test::Awaited<GroupPickResult> answer = newGroup();
    // The search leaves one row in view, yet selecting all picks all 12, and the same button then
    // clears all 12.
    type(u"group-search"_s, u"친구12"_s);
    tap(u"group-toggle-all"_s);
    EXPECT_EQ(badge(), 12);
    tap(u"group-toggle-all"_s);
    EXPECT_FALSE(badge());
    EXPECT_TRUE(has(u"group-picked-empty"_s));
    // Selected again from an empty set of picks, so the answer follows the order of the
    // candidates.
    tap(u"group-toggle-all"_s);
    tap(header()->pill());
    ASSERT_TRUE(answer.value());
    QStringList all;
    for (int index = 1; index <= 12; ++index)
        all.append(u"f%1"_s.arg(index));
    EXPECT_EQ(idsOf(answer.value()->friends), all) << "in candidate order";
}

TEST_F(GroupPickSheetTest, TheNameComesBackTrimmedOrAsNone)
{
    befriend(2);
    // An empty text, spaces and zero-width spaces each come back as no name, while a real name
    // loses its outer spaces and keeps the inner one.
    for (const auto &[typed, name] :
         {std::pair{QString(), std::optional<QString>()}, std::pair{u"   "_s, std::optional<QString>()},
          std::pair{u"\u200B\u200B"_s, std::optional<QString>()},
          std::pair{u"  주말 모임 "_s, std::optional(u"주말 모임"_s)}}) {
        SCOPED_TRACE(typed.toStdString());
        const test::Awaited<GroupPickResult> answer = newGroup();
        // The two friends there are make up the minimum for a new group, so the sheet can be
        // confirmed.
        tap(u"group-toggle-all"_s);
        type(u"group-name"_s, typed);
        tap(header()->pill());
        ASSERT_TRUE(answer.value());
        EXPECT_EQ(answer.value()->name, name);
    }
}

TEST_F(GroupPickSheetTest, TheNameBoxFollowsThePicksAndCountsWhatAReaderSeesUpToTwenty)
{
    befriend(3);
    const test::Awaited<GroupPickResult> answer = newGroup();
    auto *field = find<QLineEdit>(u"group-name"_s);
    EXPECT_TRUE(has(u"group-icon-empty"_s));
    EXPECT_EQ(field->placeholderText(), u"방 이름"_s);
    EXPECT_EQ(find<TextView>(u"group-name-label"_s)->text(), u"방 이름 · 비우면 친구 이름으로"_s);
    EXPECT_EQ(find<TextView>(u"group-name-count"_s)->text(), u"0/20"_s);

    // f3 goes first, so the placeholder "친구3, 친구1" shows that the automatic name follows the picks
    // and not the list.
    tap(u"group-pick-f3"_s);
    tap(u"group-pick-f1"_s);
    EXPECT_FALSE(has(u"group-icon-empty"_s));
    EXPECT_TRUE(has(u"group-icon"_s));
    EXPECT_EQ(field->placeholderText(), u"친구3, 친구1"_s);

    // The count and the label judge the text differently: a space raises the count to 1, but the
    // label still says that friends' names will be used, because the trimmed name is empty.
    type(u"group-name"_s, u" "_s);
    EXPECT_EQ(find<TextView>(u"group-name-label"_s)->text(), u"방 이름 · 비우면 친구 이름으로"_s);
    EXPECT_EQ(find<TextView>(u"group-name-count"_s)->text(), u"1/20"_s) << "spaces count";
    // The Hangul filler U+3164 and the blank braille pattern U+2800 draw nothing, but Unicode does
    // not class them as white space, so a check that merely trims would take them for a name.
    type(u"group-name"_s, u"\u3164\u2800"_s);
    EXPECT_EQ(find<TextView>(u"group-name-label"_s)->text(), u"방 이름 · 비우면 친구 이름으로"_s)
        << "a name that shows nothing is no name";
    // The thumb and its skin tone are two code points in four UTF-16 units. With the space and two
    // syllables the text is 7 units long for QString::size, but a reader sees 4 characters.
    type(u"group-name"_s, u"👍🏽 산책"_s);
    EXPECT_EQ(find<TextView>(u"group-name-label"_s)->text(), u"방 이름"_s);
    EXPECT_EQ(find<TextView>(u"group-name-count"_s)->text(), u"4/20"_s) << "an emoji with its tone is one";
    // Of 25 syllables the field keeps 20, so the limit applies to the text itself and not just to
    // the count.
    type(u"group-name"_s, QString(25, u'가'));
    EXPECT_EQ(field->text(), QString(20, u'가')) << "typing past 20 is refused";
    EXPECT_EQ(find<TextView>(u"group-name-count"_s)->text(), u"20/20"_s);
}

TEST_F(GroupPickSheetTest, AFriendWhoStopsBeingACandidateCanBeTakenBackButNeitherCountsNorComesBack)
{
    befriend(3);
    const test::Awaited<GroupPickResult> answer = newGroup();
    tap(u"group-pick-f1"_s);
    tap(u"group-pick-f2"_s);
    ASSERT_TRUE(canAct());

    // Index 1 is f2, which is picked at this point. After the refetch its row is gone while the
    // pick remains, which leaves f1 as the one pick that counts.
    friends->relations.removeAt(1);
    container().invalidate(friendshipsProvider);
    settle();
    EXPECT_FALSE(has(u"group-pick-f2"_s));
    EXPECT_EQ(badge(), 2) << "the badge still shows every pick";
    EXPECT_TRUE(has(u"group-chip-remove-f2"_s)) << "the chip stays, to be taken back";
    EXPECT_FALSE(canAct()) << "only one pick counts toward the minimum";
    EXPECT_TRUE(has(u"group-pick-hint"_s));
    EXPECT_EQ(find<TextView>(u"group-friend-count"_s)->text(), u"친구 2명"_s);

    // There are now three picks, of which f1 and f3 count, so the action is open again. Taking f2
    // back lowers the badge from 3 to 2 and leaves those two.
    tap(u"group-pick-f3"_s);
    ASSERT_TRUE(canAct());
    tap(u"group-chip-remove-f2"_s);
    EXPECT_FALSE(has(u"group-chip-remove-f2"_s));
    EXPECT_EQ(badge(), 2);

    // The friend returns as a candidate. Had removing the chip just hidden the pick, the row would
    // come back checked.
    friends->relations.append(test::namedRelation(u"f2"_s, u"친구2"_s));
    container().invalidate(friendshipsProvider);
    settle();
    EXPECT_FALSE(find<QAbstractButton>(u"group-pick-f2"_s)->isChecked()) << "taken back for good";
    tap(header()->pill());
    ASSERT_TRUE(answer.value());
    EXPECT_EQ(idsOf(answer.value()->friends), (QStringList{u"f1"_s, u"f3"_s}));
}

TEST_F(GroupPickSheetTest, APickThatLeftTheCandidatesLeavesRoomUnderTheMaximumAndTheAnswer)
{
    befriend(3);
    // With a maximum of 1, f1 takes the single place until it leaves the candidates. From then on
    // it counts neither toward the minimum nor toward the maximum.
    const test::Awaited<GroupPickResult> answer =
        pick({.title = u"친구 초대"_s, .actionLabel = u"초대"_s, .maxPick = 1});
    tap(u"group-pick-f1"_s);
    friends->relations.removeFirst();
    container().invalidate(friendshipsProvider);
    settle();
    EXPECT_FALSE(canAct());
    tap(u"group-pick-f2"_s);
    EXPECT_TRUE(find<QAbstractButton>(u"group-pick-f2"_s)->isChecked()) << "the gone pick takes no room";
    tap(header()->pill());
    // f1 was never taken back by hand, and still the answer leaves it out.
    ASSERT_TRUE(answer.value());
    EXPECT_EQ(idsOf(answer.value()->friends), QStringList{u"f2"_s});
}

TEST_F(GroupPickSheetTest, WithEveryFriendInTheRoomThereIsNothingToPick)
{
    befriend(2);
    // The maximum leaves room for 17, so the action is closed because both friends are excluded
    // and not because the room is full.
    const test::Awaited<GroupPickResult> answer =
        pick({.title = u"친구 초대"_s, .actionLabel = u"초대"_s, .excluded = {u"f1"_s, u"f2"_s}, .maxPick = 17});
    EXPECT_EQ(find<TextView>(u"group-pick-empty"_s)->text(), u"초대할 수 있는 친구가 없어요."_s);
    EXPECT_FALSE(has(u"group-toggle-all"_s));
    EXPECT_EQ(find<TextView>(u"group-friend-count"_s)->text(), u"친구 0명"_s);
    EXPECT_FALSE(canAct());
}

TEST_F(GroupPickSheetTest, CancelAnswersNothing)
{
    befriend(3);
    const test::Awaited<GroupPickResult> answer = newGroup();
    // Picks are made first, so the empty answer shows that cancelling drops them.
    tap(u"group-toggle-all"_s);
    cancel();
    ASSERT_TRUE(answer.hasEnded());
    EXPECT_FALSE(answer.value());
}

TEST_F(GroupPickSheetTest, AChipOnItsWayOutTakesNoMorePressesAndGoesWhenItHasShrunk)
{
    befriend(2);
    const test::Awaited<GroupPickResult> answer = newGroup();
    tap(u"group-pick-f1"_s);
    // Animation time is moved by hand from here, and motion is switched on below so that a removed
    // chip can be caught while it shrinks.
    test::AnimationClock clock;
    setReducedMotion(false);
    tap(u"group-chip-remove-f1"_s);
    const QList<PickedChip *> &chips = m_window->findChild<PickedChips *>()->chips();
    ASSERT_EQ(chips.size(), 1);
    // Used before the clock moves on. The chip goes once it has shrunk, so this pointer must not
    // be read after the advance below.
    PickedChip *leaving = chips.first();
    EXPECT_TRUE(leaving->isLeaving());
    EXPECT_FALSE(leaving->badge()->isEnabled());
    // f1 has two chips for a while, the old one shrinking and a new one growing. The 400
    // milliseconds finish both, which leaves one chip at its full presence of 1.0.
    tap(u"group-pick-f1"_s);
    EXPECT_EQ(m_window->findChild<PickedChips *>()->chips().size(), 2) << "picked again: a new chip grows in";
    clock.advance(std::chrono::milliseconds(400));
    settle();
    EXPECT_EQ(m_window->findChild<PickedChips *>()->chips().size(), 1);
    EXPECT_DOUBLE_EQ(m_window->findChild<PickedChips *>()->chips().first()->presence(), 1.0);
    setReducedMotion(true);
}

TEST_F(GroupPickSheetTest, TheKeyboardReachesEveryActionOfTheSheet)
{
    // Twelve friends are enough to bring up the search field, and f12 is the last row, so the walk
    // has to get through the whole list.
    befriend(12);
    // The window has to be active before focus can move by key.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    const test::Awaited<GroupPickResult> answer = newGroup();
    tap(u"group-pick-f1"_s);
    tap(u"group-pick-f2"_s);
    // Keys are collected over one round of Tab and compared by name, so the check does not depend
    // on the order of the stops.
    QStringList keys;
    for (QWidget *stop : test::tabRound(60))
        keys.append(test::keyOf(stop));
    for (const QString &key : {u"group-pick-confirm"_s, u"group-chip-remove-f1"_s, u"group-chip-remove-f2"_s,
                               u"group-name"_s, u"group-toggle-all"_s, u"group-search"_s, u"group-pick-f12"_s})
        EXPECT_TRUE(keys.contains(key)) << key.toStdString() << " in " << keys.join(u' ').toStdString();

    // The whole task is repeated by keyboard: Space takes f2 back and picks f3, and Return
    // confirms. The answer is then f1 and f3.
    find<QWidget>(u"group-chip-remove-f2"_s)->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Space);
    EXPECT_EQ(badge(), 1);
    find<QWidget>(u"group-pick-f3"_s)->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Space);
    EXPECT_EQ(badge(), 2);
    find<QWidget>(u"group-pick-confirm"_s)->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(answer.value());
    EXPECT_EQ(idsOf(answer.value()->friends), (QStringList{u"f1"_s, u"f3"_s}));
}

} // namespace
} // namespace velto
