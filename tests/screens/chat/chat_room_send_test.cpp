/*
 * Sends texts, event cards and polls through an open room and compares the ids its fake chat
 * recorded. Failures are put in chat->textFailure for texts and chat->sendFailure for cards and
 * polls, and stay in force until a test takes them out. The fake notes an id for a failed send as
 * well, so a failure and its repeat show as two entries with one id. The list grows over the cases
 * run in one room, so a case either clears it or counts from markSends().
 */
#include "chat_room_fixture.h"
#include "data/sync_exception.h"
#include "screens/chat/input/chat_input_bar.h"
#include "support/gui/typing.h"
#include "support/wait_for_task.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using namespace Qt::Literals::StringLiterals;

// The room's sends over fakes: whatever fails, the room can send again, and what is sent again
// after a failure goes under the failed send's id.
namespace velto {
namespace {

using test::at;

class ChatRoomSending : public test::ChatRoomTest
{
protected:
    void sendText(const QString &text)
    {
        m_screen->composer()->setText(text);
        tap(u"chat-send"_s);
    }

    // A failed ASSERT_NE leaves this helper but not the test that called it; the caller's count of
    // sent ids is what then stops the case.
    void sendPoll(const QString &question)
    {
        tap(u"chat-poll"_s);
        const std::pair<QString, QString> typed[] = {
            {u"poll-question"_s, question}, {u"poll-option-0"_s, u"카페"_s}, {u"poll-option-1"_s, u"공원"_s}};
        for (const auto &[key, text] : typed) {
            QWidget *input = find(key);
            ASSERT_NE(input, nullptr) << key.toStdString();
            input->setFocus();
            test::typeText(input, text);
        }
        settle();
        tap(u"poll-submit"_s);
        settle();
    }

    // Needs the event lunch in the store before the picker opens. A failed send also adds an id,
    // so the wait ends either way; its result is dropped because the caller counts the sends
    // itself.
    void pickLunch()
    {
        const qsizetype before = chat->sentIds.size();
        tap(u"chat-attach"_s);
        tap(u"pick-event-lunch"_s);
        // The card waits for the themes, read from the store.
        (void)settleUntil([&] { return chat->sentIds.size() > before; });
    }

    // The ids sent so far, counting from here.
    void markSends() { m_sendsBefore = chat->sentIds.size(); }

    qsizetype m_sendsBefore = 0;
};

TEST_F(ChatRoomSending, AFailureOfAnyKindPutsTheTextBackSaysWhyAndTheRoomSendsAgainUnderTheSameId)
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
        chat->sentIds.clear();
        chat->textFailure = c.failure;
        sendText(u"안녕"_s);
        EXPECT_FALSE(m_screen->isSending()) << c.what;
        EXPECT_EQ(m_screen->composer()->text(), u"안녕"_s) << c.what;
        EXPECT_EQ(m_messages->currentText(), c.told) << c.what;
        EXPECT_TRUE(find(u"chat-send"_s)->isEnabled()) << c.what;

        chat->textFailure = nullptr;
        tap(u"chat-send"_s);
        ASSERT_EQ(chat->sentIds.size(), 2) << c.what;
        EXPECT_EQ(chat->sentIds[1], chat->sentIds[0]) << c.what << ": the text sent again goes under its id";
        EXPECT_TRUE(m_screen->composer()->text().isEmpty()) << c.what;
    }
    // The list was last emptied at the start of the second case, so first() is that case's failed
    // send and last() is this one.
    sendText(u"안녕"_s);
    EXPECT_NE(chat->sentIds.last(), chat->sentIds.first()) << "said again once it went through, a new message";
}

// The failed send's id stays with the text put back, and only while the field holds it unchanged:
// once it is changed, sent, or joined with what was typed meanwhile, the same words said later are
// a new message, never taken for the failed one.
TEST_F(ChatRoomSending, AKeptIdBelongsToThePutBackTextAlone)
{
    const struct {
        const char *what;
        // Run with textFailure set: each makes a send fail and then does something that must part
        // the text from the kept id.
        std::function<void()> failThenLetGo;
    } cases[] = {
        {"cleared",
         [this] {
             sendText(u"ㅋ"_s);
             m_screen->composer()->clear();
         }},
        {"changed and changed back",
         [this] {
             sendText(u"ㅋ"_s);
             // The field ends with the same words as were put back, yet the edit in between is
             // enough to give up the id.
             test::typeText(m_screen->composer()->field(), u"ㅋ"_s);
             QTest::keyClick(m_screen->composer()->field(), Qt::Key_Backspace);
             ASSERT_EQ(m_screen->composer()->text(), u"ㅋ"_s);
             chat->textFailure = nullptr;
             tap(u"chat-send"_s);
         }},
        {"changed and sent",
         [this] {
             sendText(u"ㅋ"_s);
             test::typeText(m_screen->composer()->field(), u"ㅋ"_s);
             chat->textFailure = nullptr;
             tap(u"chat-send"_s);
         }},
        {"joined with what was typed meanwhile",
         [this] {
             // The gate holds the send under way, so that ㅎ reaches the field before the failure
             // puts ㅋ back.
             chat->sendGate.emplace();
             sendText(u"ㅋ"_s);
             m_screen->composer()->setText(u"ㅎ"_s);
             // Taking the gate out before resolving it leaves the later sends of this case unheld.
             // The true just lets the send go on; textFailure still makes it fail.
             std::exchange(chat->sendGate, std::nullopt)->resolve(true);
             settle();
             ASSERT_EQ(m_screen->composer()->text(), u"ㅋ ㅎ"_s);
             chat->textFailure = nullptr;
             tap(u"chat-send"_s);
         }},
    };
    open(oneToOne());
    for (const auto &c : cases) {
        markSends();
        chat->textFailure = std::make_exception_ptr(std::runtime_error("lost"));
        c.failThenLetGo();
        chat->textFailure = nullptr;
        ASSERT_FALSE(m_screen->isSending()) << c.what;
        sendText(u"ㅋ"_s);
        const QStringList ids = chat->sentIds.mid(m_sendsBefore);
        // Clearing gives two sends and the other cases three; a set as large as the list means no
        // id came twice.
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << c.what << ": every send a new message";
        EXPECT_TRUE(m_screen->composer()->text().isEmpty()) << c.what;
    }
}

TEST_F(ChatRoomSending, ATextThatShowsNothingIsNeverSent)
{
    open(oneToOne());
    // None of these characters draws anything, but QString::trimmed() would leave them, since Qt
    // does not count them as spaces; the line break between them is out of its reach too.
    m_screen->composer()->setText(u"\u200B\u3164\n\u2060"_s);
    settle();
    EXPECT_FALSE(find(u"chat-send"_s)->isEnabled());
    QTest::keyClick(m_screen->composer()->field(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(chat->sentTexts.isEmpty());
}

TEST_F(ChatRoomSending, ACardOrPollSentAgainAfterAFailureGoesUnderTheFailedSendsId)
{
    test::waitForTask(memory.events.save(
        Event{.id = u"lunch"_s, .title = u"점심"_s, .startAt = at(2026, 3, 7, 12), .endAt = at(2026, 3, 7, 13)}));
    open(oneToOne());
    const struct {
        const char *what;
        std::function<void()> send;
    } kinds[] = {
        {"card", [this] { pickLunch(); }},
        {"poll", [this] { sendPoll(u"어디서 볼까?"_s); }},
    };
    for (const auto &kind : kinds) {
        markSends();
        chat->sendFailure = std::make_exception_ptr(std::runtime_error("lost"));
        // The ids come out as A, A, B: the first send fails, the second repeats it under A, and
        // the third follows a success and gets B.
        kind.send();
        chat->sendFailure = nullptr;
        kind.send();
        kind.send();
        ASSERT_EQ(chat->sentIds.size(), m_sendsBefore + 3) << kind.what;
        const QStringList ids = chat->sentIds.mid(m_sendsBefore);
        EXPECT_EQ(ids[1], ids[0]) << kind.what << ": the same content after a failure";
        EXPECT_NE(ids[2], ids[1]) << kind.what << ": the same content once it went through";
    }
    // Six sends with two ids for each kind, so a card and a poll share none.
    EXPECT_EQ(QSet<QString>(chat->sentIds.begin(), chat->sentIds.end()).size(), 4) << "cards and polls apart";
}

} // namespace
} // namespace velto
