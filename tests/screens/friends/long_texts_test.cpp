/*
 * Builds pieces of the friends screens once with a one-syllable nickname and once with a very long
 * one, and compares the least width each needs in a column. Equal widths show that the nickname
 * does not push the layout wider. Each test calls open() first, which makes the container and
 * shows the tab in a narrow window.
 */
#include "friends_screen_fixture.h"
#include "screens/friends/friend_row.h"
#include "screens/friends/incoming_card.h"
#include "screens/friends/outgoing_row.h"
#include "support/gui/column_width.h"
#include "support/long_texts.h"
#include "widgets/rows/action_row.h"
#include "widgets/text_view.h"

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
        // The code is the same for both nicknames, so a difference in width can only come from the
        // nickname.
        relation.friendCode = u"TOVAK-OT42"_s;
        return relation;
    };
    struct Case {
        const char *piece;
        // A factory, because each piece is built twice, with the short and with the long nickname.
        std::function<QWidget *(const QString &nickname)> make;
    };
    const Case cases[] = {
        {"friend row", [&](const QString &nickname) { return new FriendRow(container(), named(nickname), {}); }},
        {"friend row while editing",
         [&](const QString &nickname) { return new FriendRow(container(), named(nickname), {.editing = true}); }},
        {"incoming request",
         [&](const QString &nickname) {
             return new IncomingCard(named(nickname, FriendshipState::incoming), test::at(2026, 3, 7, 12));
         }},
        {"outgoing request",
         [&](const QString &nickname) { return new OutgoingRow(named(nickname, FriendshipState::outgoing)); }},
    };
    for (const Case &c : cases) {
        // The pieces are made without a parent, so these pointers own them and delete them at the
        // end of each round.
        const std::unique_ptr<QWidget> shortest(c.make(u"벤"_s));
        const std::unique_ptr<QWidget> longest(c.make(test::longTexts::nickname));
        EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get())) << c.piece;
    }
}

// The friend menu's actions name the friend: a long nickname ends the label in an ellipsis, shown
// whole as the row's tooltip, and never widens the menu.
TEST_F(FriendsLongTexts, AnActionNamingAFriendIsCutWithAnEllipsis)
{
    open({400, 800});
    const auto action = [](const QString &nickname) {
        return new ActionRow(Icon::visibilityOff, nickname + u" 님 겹쳐 보기 끄기"_s, &AppColorScheme::onSurface,
                             actionRowLooks::card);
    };
    const std::unique_ptr<QWidget> shortest(action(u"벤"_s));
    const std::unique_ptr<QWidget> longest(action(test::longTexts::nickname));
    EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get()));
    for (QWidget *row : {shortest.get(), longest.get()}) {
        const bool cut = row == longest.get();
        setTheme(row, lightTheme());
        // As wide as in the friend menu of the narrowest window the program has, 360 px.
        row->resize(328, actionRowLooks::card.height);
        row->show();
        const auto *label = test::findByKey<TextView>(row, u"action-label"_s);
        ASSERT_NE(label, nullptr);
        // The ellipsis is only in the lines laid out for this width, while text() keeps the whole
        // label. That is why the tooltip can be compared with text(), and why it must be empty
        // when nothing was cut.
        EXPECT_EQ(label->linesAt(label->width()).constLast().endsWith(u'…'), cut);
        EXPECT_EQ(row->toolTip(), cut ? label->text() : QString());
    }
}

} // namespace
} // namespace velto
