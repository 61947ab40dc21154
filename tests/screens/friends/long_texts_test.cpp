#include "friends_screen_fixture.h"
#include "screens/friends/friend_row.h"
#include "screens/friends/incoming_card.h"
#include "screens/friends/outgoing_row.h"
#include "support/gui/column_width.h"
#include "support/long_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using FriendsLongTexts = test::FriendsScreenTest;

TEST_F(FriendsLongTexts, NoNicknameWidensItsColumn)
{
    open({400, 800});
    const auto named = [](const QString &nickname, FriendshipState state = FriendshipState::friend_) {
        Friendship relation = test::relation(u"other"_s, state);
        relation.nickname = nickname;
        relation.friendCode = u"TOVAK-OT42"_s;
        return relation;
    };
    struct Case {
        const char *piece;
        std::function<QWidget *(const QString &nickname)> make;
    };
    const Case cases[] = {
        {"friend row", [&](const QString &nickname) { return new FriendRow(graph(), named(nickname), {}); }},
        {"friend row while editing",
         [&](const QString &nickname) { return new FriendRow(graph(), named(nickname), {.editing = true}); }},
        {"incoming request",
         [&](const QString &nickname) {
             return new IncomingCard(named(nickname, FriendshipState::incoming), test::at(2026, 3, 7, 12));
         }},
        {"outgoing request",
         [&](const QString &nickname) { return new OutgoingRow(named(nickname, FriendshipState::outgoing)); }},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<QWidget> shortest(c.make(u"벤"_s));
        const std::unique_ptr<QWidget> longest(c.make(test::longTexts::nickname));
        EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get())) << c.piece;
    }
}

} // namespace
} // namespace velto
