/*
 * Taps a friend's talk button twice for each kind of failure. The first tap fails in the fake chat
 * service and must show a message without opening a room; the second, with the failure taken away,
 * must open one.
 */
#include "data/sync_exception.h"
#include "screens/chat/chat_screen.h"
#include "social_tab_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// Opening a room from the social tab when opening fails: the tab says why and opens the next time.
namespace velto {
namespace {

using SocialTabOpening = test::SocialTabTest;

TEST_F(SocialTabOpening, AFailureOfAnyKindIsToldAndTheNextTapOpensTheRoom)
{
    // The text of a SyncException is shown as it is. Other exceptions get a general message, and
    // their what() does not reach the user.
    const struct {
        const char *what;
        std::exception_ptr failure;
        QString told;
    } cases[] = {
        {"a refusal", std::make_exception_ptr(SyncException(u"친구가 아니라서 메시지를 보낼 수 없어요"_s)),
         u"친구가 아니라서 메시지를 보낼 수 없어요"_s},
        {"a failure that says nothing", std::make_exception_ptr(std::runtime_error("bad_alloc")),
         u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
    };
    friends->relations = {test::namedRelation(u"ben"_s, u"벤"_s)};
    open();
    for (const auto &c : cases) {
        // Cleared for each case, so the count of 2 below is this case's failed try plus the one
        // that worked.
        chat->dmCalls.clear();
        chat->openFailure = c.failure;
        tap(u"talk-ben"_s);
        EXPECT_EQ(m_messages->currentText(), c.told) << c.what;
        EXPECT_TRUE(m_window->findChildren<ChatScreen *>().isEmpty()) << c.what;

        chat->openFailure = nullptr;
        m_messages->hideCurrent();
        tap(u"talk-ben"_s);
        EXPECT_EQ(chat->dmCalls.size(), 2) << c.what;
        ASSERT_EQ(m_window->findChildren<ChatScreen *>().size(), 1) << c.what << ": the tab opens rooms again";
        // Leaves the room, since the next case expects no ChatScreen after its first tap.
        tap(u"chat-back"_s);
    }
}

} // namespace
} // namespace velto
