#include "chat_room_fixture.h"

#include <QTest>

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
