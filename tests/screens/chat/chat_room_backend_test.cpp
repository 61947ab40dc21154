#include "models/send_ids.h"
#include "providers/account/account_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/chat/chat_screen.h"
#include "screens/chat/input/chat_input_bar.h"
#include "services/chat/reaction_broadcast.h"
#include "services/chat/supabase_chat_service.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/stream_recorder.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "widgets/text_view.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Ana's room with Ben over the local test backend, Ben writing and reading through his own client.
namespace velto {
namespace {

class ChatRoomOverBackend : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        test::makeFriends(ana, ben);
        makeContainer({state::overrideValue(backendClientProvider, &ana.client())});
        room = test::waitForTask(bensChat.openDm(ana.id()));
        m_screen =
            show(new ChatScreen(container(), {.conversationId = room, .otherUserId = ben.id(), .title = u"벤"_s}));
    }

    // The message of the room with this body, as Ben's client lists it.
    [[nodiscard]] std::optional<ChatMessage> messageWithBody(const QString &body)
    {
        test::StreamRecorder<QList<ChatMessage>> seen(bensChat.watchMessages(room));
        std::optional<ChatMessage> found;
        (void)seen.waitFor([&] {
            for (const QList<ChatMessage> &list : seen.values) {
                for (const ChatMessage &message : list) {
                    if (message.body == body)
                        found = message;
                }
            }
            return found.has_value();
        });
        return found;
    }

    // The first message of the room of this kind, as Ben's client lists it.
    [[nodiscard]] std::optional<ChatMessage> messageOfKind(const QString &kind)
    {
        test::StreamRecorder<QList<ChatMessage>> seen(bensChat.watchMessages(room));
        std::optional<ChatMessage> found;
        // Ana's side settles as it waits: her room may still be sending.
        (void)settleUntil([&] {
            for (const ChatMessage &message : seen.values.isEmpty() ? QList<ChatMessage>{} : seen.values.last()) {
                if (message.kind == kind && !found)
                    found = message;
            }
            return found.has_value();
        });
        return found;
    }

    // Ana's room anew, on a device of hers whose requests give up after two and a half seconds.
    void openOnAnImpatientDevice()
    {
        m_impatient = test::LocalBackend::shared().client(m_impatientSession.path(), {.timeouts = {.request = 2500ms}});
        test::waitForTask(m_impatient->auth().signInWithPassword(ana.user().email, ana.user().password));
        makeContainer({state::overrideValue(backendClientProvider, m_impatient.get())});
        m_screen =
            show(new ChatScreen(container(), {.conversationId = room, .otherUserId = ben.id(), .title = u"벤"_s}));
    }

    // Ana, on her impatient device, sends `text` while the gateway stalls the send: the send gives
    // up and puts the text back, though the server stores it. Returns the composer's field.
    QPlainTextEdit *sendWhileTheGatewayStalls(const QString &text)
    {
        openOnAnImpatientDevice();
        const auto delayed = test::LocalBackend::shared().control(
            u"delays"_s, {{u"path"_s, u"/rest/v1/rpc/send_message"_s}, {u"ms"_s, 8000}, {u"count"_s, 1}});
        EXPECT_EQ(delayed.status, 200);
        QPlainTextEdit *field = m_screen->composer()->field();
        field->setFocus();
        field->insertPlainText(text);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(settleUntil([&] { return m_screen->composer()->text() == text; }))
            << "the send gave up and put the text back";
        return field;
    }

    // How many messages of the room have this body, as Ben's client reads them.
    [[nodiscard]] int storedWithBody(const QString &body)
    {
        const QList<ChatMessage> messages = test::waitForTask(firstValue(bensChat.watchMessages(room)));
        return int(
            std::count_if(messages.begin(), messages.end(), [&](const ChatMessage &m) { return m.body == body; }));
    }

    [[nodiscard]] int anasEventsTitled(const QString &title)
    {
        const QList<Event> events = container().read(eventsProvider).latestOr({});
        return int(std::count_if(events.begin(), events.end(), [&](const Event &e) { return e.title == title; }));
    }

    test::TempAppData m_data;
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::VirtualScheduler m_bensScheduler;
    SupabaseChatService bensChat{ben.client(), std::make_shared<ReactionBroadcast>(), m_bensScheduler};
    QString room;
    ChatScreen *m_screen = nullptr;
    QTemporaryDir m_impatientSession;
    std::unique_ptr<backend::SupabaseClient> m_impatient;
};

TEST_F(ChatRoomOverBackend, ATextGoesOutCountsOneUntilBenReadsItAndHisTextMarksAnasRoomRead)
{
    QPlainTextEdit *field = m_screen->composer()->field();
    field->setFocus();
    field->insertPlainText(u"안녕 벤"_s);
    QTest::keyClick(field, Qt::Key_Return);
    const std::optional<ChatMessage> sent = messageWithBody(u"안녕 벤"_s);
    ASSERT_TRUE(sent);
    const QString count = u"unread-"_s + sent->id;
    ASSERT_TRUE(settleUntil([&] { return has(count); }));
    EXPECT_EQ(find<TextView>(count)->text(), u"1"_s);

    test::waitForTask(bensChat.markRead(room));
    EXPECT_TRUE(settleUntil([&] { return !has(count); })) << "Ben's read mark reaches Ana's room";

    test::StreamRecorder<std::optional<MicroDateTime>> anasReadTime(bensChat.watchOtherReadAt(room, ana.id()));
    ASSERT_TRUE(anasReadTime.waitForValues(1));
    const std::optional<MicroDateTime> before = anasReadTime.values.last();
    test::waitForTask(bensChat.send(room, u"잘 지냈어?"_s, newMessageId()));
    const std::optional<ChatMessage> answer = messageWithBody(u"잘 지냈어?"_s);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(settleUntil([&] { return has(u"row-"_s + answer->id); }));
    EXPECT_TRUE(test::StreamRecorder<std::optional<MicroDateTime>>::waitFor([&] {
        settle();
        const std::optional<MicroDateTime> now = anasReadTime.values.last();
        return now && (!before || *before < *now) && !(*now < answer->createdAt);
    })) << "Ana's open room marked Ben's message read";
}

TEST_F(ChatRoomOverBackend, BensCardIsAddedToAnasCalendarOnceOnADoubleClick)
{
    const EventCard card{.title = u"저녁 약속"_s,
                         .start = QDateTime(QDate(2026, 3, 8), QTime(18, 0)),
                         .end = QDateTime(QDate(2026, 3, 8), QTime(20, 0))};
    test::waitForTask(bensChat.sendEventCard(room, card, newMessageId()));
    ASSERT_TRUE(settleUntil([&] { return has(u"card-add"_s); }));
    QWidget *add = find(u"card-add"_s);
    // A double click: the second press comes while the first save is on its way.
    m_pointer.tap(add);
    m_pointer.tap(add);
    ASSERT_TRUE(settleUntil([&] { return has(u"card-added"_s) && anasEventsTitled(card.title) > 0; }))
        << m_messages->currentText().toStdString();
    for (int turn = 0; turn < 20; ++turn)
        settle();
    EXPECT_EQ(anasEventsTitled(card.title), 1);
}

TEST_F(ChatRoomOverBackend, BensPlanAndPollShowAsTheirKindsAndAnasTwoQuickVotesBothCount)
{
    test::waitForTask(bensChat.sendPlan(room,
                                        PlanProposal{.title = u"등산"_s,
                                                     .start = QDateTime(QDate(2026, 3, 14), QTime(9, 0)),
                                                     .end = QDateTime(QDate(2026, 3, 14), QTime(15, 0))},
                                        newMessageId(), newMessageId()));
    test::waitForTask(bensChat.createPoll(
        room, PollDraft{.question = u"뭐 먹을까?"_s, .options = {u"김밥"_s, u"라면"_s, u"떡볶이"_s}, .multi = true},
        newMessageId()));
    const std::optional<ChatMessage> poll = messageOfKind(MessageKind::poll);
    ASSERT_TRUE(poll && poll->poll);
    ASSERT_TRUE(settleUntil([&] { return has(u"plan-accept"_s) && has(u"poll-card-"_s + poll->id); }));

    const QString first = poll->poll->options[0].id;
    const QString third = poll->poll->options[2].id;
    // The second tap comes while the first vote is on its way.
    tap(u"poll-opt-"_s + first);
    tap(u"poll-opt-"_s + third);
    EXPECT_TRUE(settleUntil([&] {
        const PollResults results = test::waitForTask(bensChat.pollResults(poll->id));
        return results.voterTotal == 1 && results.results.value(first).voteCount == 1 &&
               results.results.value(third).voteCount == 1;
    })) << "both of Ana's choices count, once each";
}

TEST_F(ChatRoomOverBackend, AnasPickedEventReachesBenAsACard)
{
    test::waitForTask(container()
                          .read(eventRepositoryProvider)
                          ->save(Event{.id = u"e1"_s,
                                       .title = u"점심"_s,
                                       .startAt = QDateTime(QDate::currentDate(), QTime(12, 0)),
                                       .endAt = QDateTime(QDate::currentDate(), QTime(13, 0))}));
    tap(u"chat-attach"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"pick-event-e1"_s); }));
    tap(u"pick-event-e1"_s);
    const std::optional<ChatMessage> card = messageOfKind(MessageKind::eventCard);
    ASSERT_TRUE(card && card->card);
    EXPECT_EQ(card->senderId, ana.id());
    EXPECT_EQ(card->card->title, u"점심"_s);
    EXPECT_TRUE(settleUntil([&] { return has(u"event-card-"_s + card->id); })) << "and shows in Ana's room";
}

// The gateway stalls: the send gives up and puts the text back, yet the message was stored. The
// text sent again is the same send, stored once; the room shows it once.
TEST_F(ChatRoomOverBackend, ATextSentAgainAfterItsAnswerWasLostIsStoredAndShownOnce)
{
    QPlainTextEdit *field = sendWhileTheGatewayStalls(u"늦은 인사"_s);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(m_messages->currentText(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    const std::optional<ChatMessage> stored = messageWithBody(u"늦은 인사"_s);
    ASSERT_TRUE(stored) << "the server had stored it all the same";
    ASSERT_TRUE(settleUntil([&] { return has(u"row-"_s + stored->id); }));

    m_messages->hideCurrent();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(settleUntil([&] { return m_screen->composer()->text().isEmpty() && !m_screen->isSending(); }));
    EXPECT_TRUE(m_messages->currentText().isEmpty()) << "the same send again went through";
    EXPECT_EQ(storedWithBody(u"늦은 인사"_s), 1);
    for (int turn = 0; turn < 20; ++turn)
        settle();
    int shown = 0;
    for (const ChatMessage &message :
         container()
             .read(chatRoomProvider(
                 ChatRoomKey{.conversationId = room, .otherId = ben.id(), .title = u"벤"_s, .isGroup = false}))
             .messages)
        shown += message.body == u"늦은 인사"_s ? 1 : 0;
    EXPECT_EQ(shown, 1) << "Ana's room shows it once";
}

// The same gateway stall; Ana then lets go of the text put back and later says the same words on
// purpose. They are a message of their own, not the stored send repeated.
TEST_F(ChatRoomOverBackend, TheSameTextSaidAgainAfterThePutBackTextWasClearedIsANewMessage)
{
    QPlainTextEdit *field = sendWhileTheGatewayStalls(u"ㅋㅋ"_s);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(messageWithBody(u"ㅋㅋ"_s)) << "the server had stored it all the same";

    m_screen->composer()->clear();
    field->insertPlainText(u"ㅋㅋ"_s);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(settleUntil([&] { return m_screen->composer()->text().isEmpty() && !m_screen->isSending(); }));
    EXPECT_EQ(storedWithBody(u"ㅋㅋ"_s), 2);
}

} // namespace
} // namespace velto
