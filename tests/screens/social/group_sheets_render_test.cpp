/*
 * Draws the group pick and info sheets in each look the suite is instantiated with. A test first
 * fills the fake friend list or member list, then opens a sheet, brings it to an empty, crowded or
 * full state and renders it under a name ending in the look's suffix. The checks after a render
 * only confirm that the picture shows the state meant.
 */
#include "group_sheet_fixture.h"
#include "support/long_texts.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The group pick and group info sheets, wide and narrow, light and dark, for a person to look at.
class GroupSheetsRender : public test::GroupSheetTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    // Replaces the base SetUp, so the page is started once, with the look's own size and theme.
    void SetUp() override { start(GetParam().size, themeFor(GetParam())); }

    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }

    // Friends whose nicknames run to the longest allowed, each told apart by its last character.
    void befriendLongNames(int count)
    {
        friends->relations.clear();
        for (int index = 1; index <= count; ++index)
            friends->relations.append(test::namedRelation(u"f%1"_s.arg(index), test::longTexts::nickname.left(9) +
                                                                                   QString::number(index % 10)));
        // Changing the fake's list tells nobody; the provider has to be invalidated to read it
        // again.
        container().invalidate(friendshipsProvider);
        settle();
    }
};

TEST_P(GroupSheetsRender, NewGroupWithNobodyPicked)
{
    befriend(5);
    const test::Awaited<GroupPickResult> answer = newGroup();
    render(u"group-pick-new-empty"_s + suffix());
    EXPECT_TRUE(has(u"group-picked-empty"_s));
}

TEST_P(GroupSheetsRender, NewGroupWithPicksAndTheLongestName)
{
    befriendLongNames(8);
    const test::Awaited<GroupPickResult> answer = newGroup();
    // Six picks out of list order, which the badge has to count.
    for (const QString &id : {u"f3"_s, u"f1"_s, u"f6"_s, u"f2"_s, u"f8"_s, u"f7"_s})
        tap(u"group-pick-"_s + id);
    type(u"group-name"_s, u"주말아침한강산책과브런치모임멤버들끼리만"_s);
    render(u"group-pick-new-long"_s + suffix());
    EXPECT_EQ(badge(), 6);
}

TEST_P(GroupSheetsRender, NewGroupSearchingTwelveFriends)
{
    befriend(12);
    const test::Awaited<GroupPickResult> answer = newGroup();
    tap(u"group-pick-f10"_s);
    // Four nicknames contain this text: 친구1, 친구10, 친구11 and 친구12. The friend already picked is
    // among them.
    type(u"group-search"_s, u"친구1"_s);
    render(u"group-pick-search"_s + suffix());
    EXPECT_TRUE(has(u"group-search"_s));
}

TEST_P(GroupSheetsRender, InviteIntoANearlyFullRoom)
{
    befriend(22);
    // The user and 17 friends make 18, so two places are left under the limit of 20, and the two
    // picks below fill them.
    roomOf(17);
    const test::Awaited<bool> left = info();
    tap(u"group-invite"_s);
    tap(u"group-pick-f20"_s);
    tap(u"group-pick-f19"_s);
    render(u"group-invite-nearly-full"_s + suffix());
    EXPECT_EQ(badge(), 2);
}

TEST_P(GroupSheetsRender, GroupInfoWithLongNicknames)
{
    roomOf(0);
    for (int index = 1; index <= 5; ++index)
        chat->members.append(GroupMember{.userId = u"f%1"_s.arg(index),
                                         .nickname = test::longTexts::nickname.left(9) + QString::number(index)});
    // The first member is the user, whom roomOf puts in even with no others, so first() has
    // something to return.
    chat->members.first().nickname = test::longTexts::nickname;
    const test::Awaited<bool> left = info(std::nullopt, test::longTexts::title.left(30));
    render(u"group-info-long"_s + suffix());
    EXPECT_TRUE(has(u"group-leave"_s));
}

TEST_P(GroupSheetsRender, GroupInfoOfAFullRoom)
{
    // With the user this makes 20, the limit, so inviting is disabled.
    roomOf(19);
    const test::Awaited<bool> left = info(u"스무 명 모임"_s, u"스무 명 모임"_s);
    render(u"group-info-full"_s + suffix());
    EXPECT_FALSE(find(u"group-invite"_s)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Looks, GroupSheetsRender, test::everyRenderLook());

} // namespace
} // namespace velto
