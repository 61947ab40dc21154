/*
 * Renders the friends tab and the friend sheet once for each look and checks a few texts and
 * pixels to show that the scripted data reached the picture. SetUp fills the scripted service
 * before it opens the tab in the size and theme of the look, and the look's suffix keeps the
 * pictures apart by name. The second fixture does the same with names and titles of the greatest
 * length, to show where text gets cut.
 */
#include "friends_screen_fixture.h"
#include "screens/friends/friend_sheet.h"
#include "support/long_texts.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::relation;

// The friends tab with requests and statuses, and the friend sheet, wide and narrow, light and
// dark, for a person to look at.
class FriendsRender : public test::FriendsScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    // The three friends stand for different rows: one with an entry under way, one with a
    // busy-only entry later in the day, and one with a colour of her own and no entry.
    void SetUp() override
    {
        Friendship asking = relation(u"다나"_s, FriendshipState::incoming);
        asking.friendCode = u"TOVAK-DN42"_s;
        asking.createdAt = at(2026, 3, 7, 10, 50);
        Friendship sent = relation(u"엘리"_s, FriendshipState::outgoing);
        Friendship ben = relation(u"벤"_s);
        ben.friendCode = u"TOVAK-BN01"_s;
        Friendship cara = relation(u"카라"_s);
        cara.friendCode = u"TOVAK-KR77"_s;
        Friendship fay = relation(u"페이"_s);
        fay.friendCode = u"TOVAK-FY09"_s;
        fay.color = QColor::fromRgba(0xFFC0607A);
        service->relations = {asking, sent, ben, cara, fay};
        Event swimming = test::sharedEntry(u"수영"_s, at(2026, 3, 7, 12), 60, EventVisibility::everyone);
        // Having been started is what makes the status read as under way.
        swimming.startedAt = at(2026, 3, 7, 12, 5);
        service->events.insert(u"벤"_s, {swimming});
        service->events.insert(u"카라"_s,
                               {test::sharedEntry(u"병원"_s, at(2026, 3, 7, 15), 90, EventVisibility::busyOnly)});
        open(GetParam().size, themeFor(GetParam()));
    }

    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
};

TEST_P(FriendsRender, TheTabWithRequestsAndStatuses)
{
    const QImage picture = render(u"friends-tab"_s + suffix());
    // The clinic visit starts at 15:00 and takes 90 minutes, hence busy until 16:30, without its
    // title.
    EXPECT_EQ(find<TextView>(u"status-text-f카라"_s)->text(), u"오후 4시 30분까지 바쁨"_s);
    EXPECT_EQ(find<TextView>(u"status-text-f벤"_s)->text(), u"수영 하는 중"_s);
    // The expected colour comes from the theme of the look being drawn, so it holds for light and
    // dark alike.
    EXPECT_EQ(colorAt(picture, u"status-dot-f벤"_s, {3, 3}), themeFor(GetParam()).velto.positive);
}

TEST_P(FriendsRender, TheTabWhileACodeIsTyped)
{
    auto *input = find<QLineEdit>(u"friend-code-input"_s);
    input->setFocus(Qt::TabFocusReason);
    // Three of four characters, so that the picture shows filled slots beside one that is still
    // open.
    QTest::keyClicks(input, u"ab1"_s);
    render(u"friends-tab-typing"_s + suffix());
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(input->text(), u"AB1"_s);
}

TEST_P(FriendsRender, TheFriendSheet)
{
    tap(u"friend-row-f페이"_s);
    ASSERT_TRUE(has(u"friend-sheet"_s));
    const QImage picture = render(u"friend-sheet"_s + suffix());
    // The key is the friend's colour 0xFFC0607A written as a decimal number.
    EXPECT_EQ(colorAt(picture, u"friend-color-4290797690"_s, {24, 24}), QColor::fromRgba(0xFFC0607A))
        << "the friend's own colour, selected";
}

// Every friend with the longest nickname, a request from one and to another, and a friend running
// an entry with a long title: "friends-tab-long-<size>-<look>.png", and the sheet of one of them.
class FriendsLongRender : public test::FriendsScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void SetUp() override
    {
        namespace longTexts = test::longTexts;
        // Swaps the first character of the long nickname for the id. With ids of one character the
        // length stays the same and the names still differ. The code is padded with zeros to four
        // characters, so 가 gives 가000.
        const auto named = [](const QString &id, FriendshipState state = FriendshipState::friend_) {
            Friendship relation = test::relation(id, state);
            relation.nickname = id + longTexts::nickname.mid(1);
            relation.friendCode = u"TOVAK-"_s + id.toUpper().leftJustified(4, u'0');
            relation.createdAt = at(2026, 3, 7, 10, 50);
            return relation;
        };
        service->relations = {named(u"다"_s, FriendshipState::incoming), named(u"라"_s, FriendshipState::outgoing),
                              named(u"가"_s), named(u"나"_s)};
        Event meeting = test::sharedEntry(longTexts::title, at(2026, 3, 7, 12), 60, EventVisibility::everyone);
        meeting.startedAt = at(2026, 3, 7, 12, 5);
        service->events.insert(u"가"_s, {meeting});
        // The user's own nickname is a long one too, given as a value that is already loaded.
        profile = state::AsyncValue<std::optional<Profile>>::data(
            Profile{.nickname = longTexts::nickname, .friendCode = u"TOVAK-ME00"_s});
        open(GetParam().size, themeFor(GetParam()));
    }
};

TEST_P(FriendsLongRender, TheTabAndTheSheet)
{
    render(u"friends-tab-long"_s + GetParam().suffix());
    const auto *status = find<TextView>(u"status-text-f가"_s);
    ASSERT_NE(status, nullptr);
    // Only windows narrower than 800 are expected to cut the status, and a cut status must offer
    // its full text as the tooltip. For wider ones nothing is claimed either way.
    if (GetParam().size.width() < 800) {
        EXPECT_TRUE(status->isCut());
        EXPECT_EQ(status->toolTip(), test::longTexts::title + u" 하는 중"_s);
    }
    tap(u"friend-row-f나"_s);
    ASSERT_TRUE(has(u"friend-sheet"_s));
    render(u"friend-sheet-long"_s + GetParam().suffix());
}

// Both suites draw on the same list of looks, so a look added there is rendered by each of them.
INSTANTIATE_TEST_SUITE_P(Looks, FriendsRender, test::everyRenderLook());
INSTANTIATE_TEST_SUITE_P(Looks, FriendsLongRender, test::everyRenderLook());

} // namespace
} // namespace velto
