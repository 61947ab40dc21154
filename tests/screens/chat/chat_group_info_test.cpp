#include "chat_room_fixture.h"

#include <QTest>

#include <utility>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using ChatGroupInfo = test::ChatRoomTest;

TEST_F(ChatGroupInfo, AGroupsTitleOpensItsInfoSheetAndLeavingThereClosesTheRoom)
{
    open(group());
    tap(u"chat-title"_s);
    ASSERT_TRUE(has(u"group-info-sheet"_s));
    tap(u"group-leave"_s);
    tap(u"group-leave-ok"_s);
    EXPECT_EQ(chat->leftGroups, QStringList{u"room"_s});
    EXPECT_FALSE(has(u"group-info-sheet"_s));
    EXPECT_TRUE(closed());
}

// The sheet is dismissed while the leave is on its way: the room still closes once it went
// through, and the room list is read again; a leave that fails keeps the room.
TEST_F(ChatGroupInfo, LeavingAsTheSheetIsDismissedStillClosesTheRoom)
{
    for (const bool refused : {false, true}) {
        chat->refusedLeaves = refused ? QSet<QString>{u"room"_s} : QSet<QString>{};
        chat->leaveGate = test::Pending<bool>();
        open(group());
        // The room list as the social tab behind the room keeps it.
        const state::Subscription list = container().listen(conversationsProvider, [](const auto &) {});
        settle();
        tap(u"chat-title"_s);
        tap(u"group-leave"_s);
        tap(u"group-leave-ok"_s);
        ASSERT_TRUE(has(u"group-info-sheet"_s)) << "the leave is on its way";
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
        settle();
        ASSERT_FALSE(has(u"group-info-sheet"_s));
        const int fetches = chat->conversationFetches;
        std::exchange(chat->leaveGate, std::nullopt)->resolve(true);
        settle();
        EXPECT_EQ(closed(), !refused) << "refused: " << refused;
        EXPECT_EQ(chat->conversationFetches > fetches, !refused) << "refused: " << refused;
    }
}

TEST_F(ChatGroupInfo, ClosingTheSheetWithoutLeavingKeepsTheRoomAndAOneToOneTitleOpensNothing)
{
    open(group());
    tap(u"chat-title"_s);
    ASSERT_TRUE(has(u"group-info-sheet"_s));
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(has(u"group-info-sheet"_s));
    EXPECT_FALSE(closed());

    open(oneToOne());
    tap(u"chat-title"_s);
    EXPECT_FALSE(has(u"group-info-sheet"_s));
}

} // namespace
} // namespace velto
