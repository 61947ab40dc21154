#include "friends_screen_fixture.h"
#include "screens/friends/friend_sheet.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::relation;

struct Look {
    QSize size;
    bool dark;
};

// The friends tab with requests and statuses, and the friend sheet, wide and narrow, light and
// dark, for a person to look at.
class FriendsRender : public test::FriendsScreenTest, public ::testing::WithParamInterface<Look>
{
protected:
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
        swimming.startedAt = at(2026, 3, 7, 12, 5);
        service->events.insert(u"벤"_s, {swimming});
        service->events.insert(
            u"카라"_s, {test::sharedEntry(u"병원"_s, at(2026, 3, 7, 15), 90, EventVisibility::busyOnly)});
        open(GetParam().size, GetParam().dark ? darkTheme() : lightTheme());
    }

    [[nodiscard]] QString suffix() const
    {
        const Look look = GetParam();
        return u"-%1x%2-%3"_s.arg(look.size.width()).arg(look.size.height()).arg(look.dark ? u"dark"_s : u"light"_s);
    }
};

TEST_P(FriendsRender, TheTabWithRequestsAndStatuses)
{
    const QImage picture = render(u"friends-tab"_s + suffix());
    EXPECT_EQ(find<TextView>(u"status-text-f카라"_s)->text(), u"오후 4시 30분까지 바쁨"_s);
    EXPECT_EQ(find<TextView>(u"status-text-f벤"_s)->text(), u"수영 하는 중"_s);
    EXPECT_FALSE(picture.isNull());
}

TEST_P(FriendsRender, TheFriendSheet)
{
    tap(u"friend-row-f페이"_s);
    ASSERT_TRUE(has(u"friend-sheet"_s));
    const QImage picture = render(u"friend-sheet"_s + suffix());
    EXPECT_FALSE(picture.isNull());
}

INSTANTIATE_TEST_SUITE_P(Looks, FriendsRender,
                         ::testing::Values(Look{{1280, 720}, false}, Look{{1280, 720}, true}, Look{{400, 800}, false},
                                           Look{{400, 800}, true}));

} // namespace
} // namespace velto
