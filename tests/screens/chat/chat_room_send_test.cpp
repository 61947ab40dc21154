#include "chat_room_fixture.h"
#include "data/sync_exception.h"
#include "screens/chat/input/chat_input_bar.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// The room's sends over fakes: whatever fails, the room can send again.
namespace velto {
namespace {

class ChatRoomSending : public test::ChatRoomTest
{
protected:
    void sendText(const QString &text)
    {
        m_screen->composer()->setText(text);
        tap(u"chat-send"_s);
    }
};

TEST_F(ChatRoomSending, AFailureOfAnyKindPutsTheTextBackSaysWhyAndTheRoomSendsAgain)
{
    const struct {
        const char *what;
        std::exception_ptr failure;
        QString told;
    } cases[] = {
        {"a refusal", std::make_exception_ptr(SyncException(u"이 대화방에는 메시지를 보낼 수 없어요"_s)),
         u"이 대화방에는 메시지를 보낼 수 없어요"_s},
        {"a failure that says nothing", std::make_exception_ptr(std::runtime_error("bad_weak_ptr")),
         u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
    };
    open(oneToOne());
    for (const auto &c : cases) {
        chat->sentTexts.clear();
        chat->textFailure = c.failure;
        sendText(u"안녕"_s);
        EXPECT_FALSE(m_screen->isSending()) << c.what;
        EXPECT_EQ(m_screen->composer()->text(), u"안녕"_s) << c.what;
        EXPECT_EQ(m_messages->currentText(), c.told) << c.what;
        EXPECT_TRUE(find(u"chat-send"_s)->isEnabled()) << c.what;

        chat->textFailure = nullptr;
        tap(u"chat-send"_s);
        EXPECT_EQ(chat->sentTexts.size(), 2) << c.what;
        EXPECT_TRUE(m_screen->composer()->text().isEmpty()) << c.what;
    }
}

} // namespace
} // namespace velto
