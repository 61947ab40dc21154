#include "chat_room_fixture.h"
#include "screens/chat/input/chat_input_bar.h"
#include "support/long_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// A send that failed without a word of its own, for a person to look at: the long text is back in
// the field, the room can send it again, and the message bar says why.
namespace velto {
namespace {

using test::at;

class ChatRoomSendRender : public test::ChatRoomTest, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(ChatRoomSendRender, ALongTextPutBackAfterAFailureThatSaidNothing)
{
    chat->pinnedId = std::nullopt;
    chat->textFailure = std::make_exception_ptr(std::runtime_error("bad_weak_ptr"));
    open(oneToOne(), GetParam().size, themeFor(GetParam()));
    deliver({text(u"t1"_s, u"ben"_s, at(2026, 3, 7, 9), u"주말에 뭐 해?"_s),
             text(u"t2"_s, u"me"_s, at(2026, 3, 7, 9, 5), u"아직 모르겠어"_s)});
    m_screen->composer()->setText(test::longTexts::dayMemo());
    tap(u"chat-send"_s);
    ASSERT_EQ(m_screen->composer()->text(), test::longTexts::dayMemo().trimmed());
    ASSERT_EQ(m_messages->currentText(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    EXPECT_TRUE(find(u"chat-send"_s)->isEnabled());
    render(u"chat-room-send-failed"_s + GetParam().suffix());
}

INSTANTIATE_TEST_SUITE_P(Looks, ChatRoomSendRender, test::everyRenderLook());

} // namespace
} // namespace velto
