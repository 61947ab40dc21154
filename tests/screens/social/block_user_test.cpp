/*
 * Asks for a block through confirmBlockUser and checks what follows each answer, with fakes for
 * the safety, chat and friend services placed in a provider container. A test starts the question
 * as a coroutine, answers the dialog by pointer or key, and then reads the awaited answer, the
 * calls the fakes recorded and the message on show. The fixture and the container share the same
 * fakes, so a test steers a service through the fixture's members. The lists are subscribed to in
 * SetUp, before a test reads its first fetch count, because a refresh is recognised by the rise in
 * that count.
 */
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/friends/friend_providers.h"
#include "screens/chat/safety/block_user.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/gui/screen_fixture.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/frame/page.h"
#include "widgets/text_view.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class BlockUserTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        // The safety service comes from a function that reads m_safety whenever the provider is
        // built, so a test can swap the pointer and invalidate the provider. The other two are
        // values fixed here, and a later change of m_chat or m_friends would not reach the
        // container.
        makeContainer({state::overrideWith(safetyServiceProvider,
                                           [this](state::Ref &) -> std::shared_ptr<SafetyService> { return m_safety; }),
                       state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(m_chat)),
                       state::overrideValue(friendServiceProvider, std::shared_ptr<FriendService>(m_friends))});
        showPage();
        // What a block makes the screens fetch again is watched, as the screens would.
        m_kept.push_back(container().listen(blockedUsersProvider, [](const auto &) {}));
        m_kept.push_back(container().listen(conversationsProvider, [](const auto &) {}));
        m_kept.push_back(container().listen(friendshipsProvider, [](const auto &) {}));
        settle();
    }

    // Asks to block Ben, shown under `name`.
    [[nodiscard]] test::Awaited<bool> askToBlock(const QString &name = u"벤"_s)
    {
        // The coroutine is started before settling, so the dialog is open when this returns and
        // the answer stays pending until the dialog is answered.
        test::Awaited<bool> answer(answerOf(confirmBlockUser(m_page, container(), name, u"ben"_s)));
        settle();
        return answer;
    }

    // Wraps the plain answer in an optional for Awaited. The task is taken by value, so this
    // coroutine's frame owns it until it has ended.
    [[nodiscard]] static QCoro::Task<std::optional<bool>> answerOf(QCoro::Task<bool> asked)
    {
        co_return co_await std::move(asked);
    }

    // Tests compare two readings of this sum, since the subscriptions made in SetUp may have
    // fetched already. It reads through m_safety, so it must not be called once a test has set
    // that to null.
    [[nodiscard]] int fetches() const
    {
        return m_safety->blockFetches + m_chat->conversationFetches + m_friends->listQuestions;
    }

    std::shared_ptr<test::FakeSafetyService> m_safety = std::make_shared<test::FakeSafetyService>();
    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    std::shared_ptr<test::FakeFriendService> m_friends = std::make_shared<test::FakeFriendService>();
    // Held by the fixture so that the three lists stay watched for the whole test.
    std::vector<state::Subscription> m_kept;
};

TEST_F(BlockUserTest, TheQuestionNamesThePersonOrThisPerson)
{
    // An empty name is replaced by "이 사람", so the title still reads as a full question.
    for (const auto &[name, title] :
         {std::pair{u"벤"_s, u"벤 님을 차단할까요?"_s}, std::pair{QString(), u"이 사람 님을 차단할까요?"_s}}) {
        const test::Awaited<bool> blocked = askToBlock(name);
        const auto *dialog = find<AlertDialog>(u"block-dialog"_s);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title()->text(), title);
        EXPECT_EQ(dialog->text()->text(), u"친구 관계가 끊기고, 서로 대화와 친구 신청을 할 수 없어요.\n"
                                          u"이 사람의 메시지는 내게 보이지 않아요.\n"
                                          u"설정 > 차단 목록에서 언제든 풀 수 있어요."_s);
        tap(u"block-confirm"_s);
        ASSERT_TRUE(blocked.hasEnded());
        EXPECT_EQ(blocked.value(), true);
    }
}

TEST_F(BlockUserTest, DecliningCallsNothingAndAnswersNo)
{
    // Read once, ahead of both rounds, so the checks after the loop cover declining by button and
    // by Escape together.
    const int before = fetches();
    for (const bool byEscape : {false, true}) {
        const test::Awaited<bool> blocked = askToBlock();
        auto *dialog = find<AlertDialog>(u"block-dialog"_s);
        ASSERT_NE(dialog, nullptr);
        if (byEscape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            m_pointer.tap(dialog->buttons().front());
        settle();
        ASSERT_TRUE(blocked.hasEnded());
        EXPECT_EQ(blocked.value(), false);
    }
    EXPECT_TRUE(m_safety->blockCalls.isEmpty());
    EXPECT_EQ(fetches(), before);
    EXPECT_EQ(m_messages->currentText(), QString());
}

TEST_F(BlockUserTest, ABlockRefreshesTheListsAndSaysSoWhileAFailureOnlyShowsItsMessage)
{
    struct Case {
        std::optional<QString> refusal;
        bool blocked;
        QString message;
        bool refetched;
    };
    // With a refusal set, the fake's own text is the message and the answer is no. Without one the
    // block goes through, and the count of fetches rises by 3.
    const Case cases[] = {
        {u"나 자신은 차단·신고할 수 없어요"_s, false, u"나 자신은 차단·신고할 수 없어요"_s, false},
        {std::nullopt, true, u"차단했어요"_s, true},
    };
    for (const Case &c : cases) {
        m_safety->blockRefusal = c.refusal;
        const int before = fetches();
        const test::Awaited<bool> blocked = askToBlock();
        tap(u"block-confirm"_s);
        ASSERT_TRUE(blocked.hasEnded());
        EXPECT_EQ(blocked.value(), c.blocked);
        // A refused block has reached the service as well, so both rounds leave a call and the
        // last one belongs to this round.
        EXPECT_EQ(m_safety->blockCalls.back(), u"ben"_s);
        EXPECT_EQ(m_messages->currentText(), c.message);
        // The blocked list, the room list and the friend list: one fetch each.
        EXPECT_EQ(fetches() - before, c.refetched ? 3 : 0);
    }
}

TEST_F(BlockUserTest, SignedOutItAnswersNoWithoutAWord)
{
    // A null service stands for being signed out. The provider has to be invalidated for its
    // function to run again and hand out the null. The question is still asked, and the answer is
    // no even though the block is confirmed.
    m_safety = nullptr;
    container().invalidate(safetyServiceProvider);
    settle();
    const test::Awaited<bool> blocked = askToBlock();
    tap(u"block-confirm"_s);
    ASSERT_TRUE(blocked.hasEnded());
    EXPECT_EQ(blocked.value(), false);
    EXPECT_EQ(m_messages->currentText(), QString());
}

} // namespace
} // namespace velto
