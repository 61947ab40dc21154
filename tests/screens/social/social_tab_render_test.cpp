/*
 * Draws the social tab in each render look and saves the pictures: filled with rooms, after coming
 * back from a room, with the longest texts, empty with and without friends, and with the new chat
 * sheet open. Each test fills the fakes, calls openInLook() and renders under a name that ends in
 * the look's suffix. The few expectations guard what a picture is meant to show, such as a tag, a
 * button or a row that stays within the window.
 */
#include "providers/chat/chat_choice_providers.h"
#include "social_tab_fixture.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

// The social tab in each look, wide and narrow, for a person to look at.
class SocialTabRender : public test::SocialTabTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
    void openInLook() { open(GetParam().size, themeFor(GetParam())); }
};

TEST_P(SocialTabRender, SixRoomsWithAHiddenMutedUnreadPlanAndRunningOne)
{
    const QDateTime noon = at(2026, 3, 7, 12, 0);
    Conversation planned = group(u"g1"_s, u"주말 등산"_s, {u"도윤"_s, u"민수"_s, u"서연"_s}, noon, 3);
    // group() makes rooms without a message kind, so the plan as last message is set here.
    planned.lastKind = MessageKind::plan;
    // The rooms differ in what a row has to fit: last messages from today, yesterday and earlier
    // days, and unread counts of none, one digit and three digits.
    chat->rooms = {planned,
                   dm(u"d1"_s, u"벤"_s, noon.addSecs(-600), u"점심 먹었어?"_s, 2),
                   dm(u"d2"_s, u"하은"_s, noon.addSecs(-3600), u"사진 고마워!"_s),
                   group(u"g2"_s, u"회사 동기"_s, {u"지훈"_s, u"수아"_s}, at(2026, 3, 6, 20, 0)),
                   dm(u"d3"_s, u"카이"_s, at(2026, 3, 2, 9, 0), u"다음에 또 보자"_s, 120),
                   dm(u"hidden"_s, u"숨긴 방"_s, at(2026, 3, 1, 9, 0))};
    // conversationId ties the plan to g1 and so gives that row its tag. The sender's id is the one
    // group() makes for the member 도윤.
    chat->plans = {UpcomingPlan{.id = u"p1"_s,
                                .conversationId = u"g1"_s,
                                .senderId = u"u-도윤"_s,
                                .title = u"북한산 둘레길"_s,
                                .start = at(2026, 3, 8, 9, 0),
                                .end = at(2026, 3, 8, 15, 0)}};
    friends->relations = {test::namedRelation(u"u-d2"_s, u"하은"_s)};
    Event walk = test::sharedEntry(u"점심 산책"_s, at(2026, 3, 7, 12, 0), 60, EventVisibility::everyone);
    // Started at 12:05 and planned for an hour, so it is running at the fixture's 12:30.
    walk.startedAt = at(2026, 3, 7, 12, 5);
    // u-d2 is the id dm() gives the other person of room d2, which is why the running tag appears
    // on that row.
    friends->events[u"u-d2"_s] = QList<Event>{walk};
    openInLook();
    // Hiding and muting need the container, which exists only after opening. The hiding is dated 5
    // March, later than the room's last message of 1 March, so nothing newer brings the room back.
    container().notifier(hiddenChatsProvider).hide(u"hidden"_s, at(2026, 3, 5, 9, 0));
    container().notifier(mutedChatsProvider).toggle(u"g2"_s);
    settle();
    render(u"social-tab"_s + suffix());
    EXPECT_TRUE(has(u"tag-plan-g1"_s));
    EXPECT_TRUE(has(u"tag-running-d2"_s));
    // A tag squeezed to less than half the width it asks for would have lost most of its label,
    // though has() might still find it.
    EXPECT_GT(find(u"tag-plan-g1"_s)->width(), find(u"tag-plan-g1"_s)->sizeHint().width() / 2) << "the label shows";
    EXPECT_TRUE(has(u"social-search"_s));
    EXPECT_FALSE(has(u"conv-hidden"_s));
}

// Back from a room whose list came back meanwhile: the rows made again show their tags whole.
TEST_P(SocialTabRender, BackFromARoom)
{
    const QDateTime noon = at(2026, 3, 7, 12, 0);
    chat->rooms = {group(u"g1"_s, u"주말 등산"_s, {u"도윤"_s, u"민수"_s, u"서연"_s}, noon, 3),
                   dm(u"d1"_s, u"하은"_s, noon.addSecs(-600), u"사진 고마워!"_s, 1)};
    chat->plans = {UpcomingPlan{.id = u"p1"_s,
                                .conversationId = u"g1"_s,
                                .senderId = u"u-도윤"_s,
                                .title = u"북한산 둘레길"_s,
                                .start = at(2026, 3, 8, 9, 0),
                                .end = at(2026, 3, 8, 15, 0)}};
    Event walk = test::sharedEntry(u"점심 산책"_s, at(2026, 3, 7, 12, 0), 60, EventVisibility::everyone);
    walk.startedAt = at(2026, 3, 7, 12, 5);
    friends->events[u"u-d1"_s] = QList<Event>{walk};
    openInLook();
    tap(u"conv-row-g1"_s);
    // Changed while the chat room is open. Invalidating the provider makes the list be read again,
    // so the tab's rows are renewed before the user is back to see them.
    chat->rooms[0].unread = 0;
    container().invalidate(conversationsProvider);
    settle();
    tap(u"chat-back"_s);
    render(u"social-tab-back-from-room"_s + suffix());
    const QWidget *tag = find(u"tag-plan-g1"_s);
    ASSERT_NE(tag, nullptr);
    // A tag lower than its size hint would be cut off, which is the state this test rules out.
    EXPECT_GE(tag->height(), tag->sizeHint().height());
    EXPECT_TRUE(has(u"tag-running-d1"_s));
}

TEST_P(SocialTabRender, TheLongestNamesAndPreviews)
{
    const QDateTime noon = at(2026, 3, 7, 12, 0);
    QStringList members;
    // The index keeps the 19 shortened nicknames apart, and with them the member ids that group()
    // derives from them.
    for (int index = 0; index < 19; ++index)
        members.append(test::longTexts::nickname.left(9) + QString::number(index));
    chat->rooms = {dm(u"d1"_s, test::longTexts::nickname, noon, test::longTexts::title, 100),
                   group(u"g1"_s, test::longTexts::title, members, noon.addSecs(-60), 7)};
    openInLook();
    render(u"social-tab-long"_s + suffix());
    EXPECT_LE(find(u"conv-g1"_s)->width(), GetParam().size.width()) << "the longest texts are cut, not widening";
    EXPECT_TRUE(has(u"unread-d1"_s));
}

TEST_P(SocialTabRender, NoRoomsWithFriendsToTalkTo)
{
    // There are friends but no rooms, so the empty tab offers the friends themselves to talk to.
    friends->relations = {test::namedRelation(u"ben"_s, u"벤"_s), test::namedRelation(u"cy"_s, u"시우"_s),
                          test::namedRelation(u"long"_s, test::longTexts::nickname)};
    openInLook();
    render(u"social-empty"_s + suffix());
    EXPECT_TRUE(has(u"talk-ben"_s));
}

TEST_P(SocialTabRender, NoRoomsAndNoFriends)
{
    openInLook();
    render(u"social-empty-no-friends"_s + suffix());
    EXPECT_TRUE(has(u"empty-go-friends"_s));
}

TEST_P(SocialTabRender, TheNewChatSheet)
{
    friends->relations = {test::namedRelation(u"ben"_s, u"벤"_s), test::namedRelation(u"cy"_s, u"시우"_s),
                          test::namedRelation(u"long"_s, test::longTexts::nickname)};
    // One room keeps the tab out of the empty state that the two tests before this one draw.
    chat->rooms = {dm(u"d1"_s, u"벤"_s, at(2026, 3, 7, 12, 0))};
    openInLook();
    tap(u"new-chat"_s);
    render(u"social-new-chat"_s + suffix());
    EXPECT_TRUE(has(u"pick-cy"_s));
}

TEST_P(SocialTabRender, TheNewChatSheetWithEighteenFriends)
{
    // The names count from 1 while the ids count from 0, so f0 is "친구 1" and f17 is "친구 18". f1
    // gets the longest nickname instead, which puts it among short ones near the top of the list.
    for (int index = 0; index < 18; ++index)
        friends->relations.append(test::namedRelation(u"f%1"_s.arg(index), index == 1 ? test::longTexts::nickname
                                                                                      : u"친구 %1"_s.arg(index + 1)));
    chat->rooms = {dm(u"d1"_s, u"벤"_s, at(2026, 3, 7, 12, 0))};
    openInLook();
    tap(u"new-chat"_s);
    render(u"social-new-chat-18"_s + suffix());
    EXPECT_TRUE(has(u"pick-f0"_s));
}

INSTANTIATE_TEST_SUITE_P(Looks, SocialTabRender, test::everyRenderLook());

} // namespace
} // namespace velto
