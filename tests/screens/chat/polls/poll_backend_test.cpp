/*
 * Runs polls through real chat services against the local backend and checks both what a room
 * shows and what the server has stored. A test makes friends and a room, creates a poll through
 * one user's service, reads it back with pollIn() to learn its ids, and then shows a room with
 * showRoom() and taps in it. Votes by others go through their own services, and storedChoice()
 * reads the outcome through another user's client. Since answers arrive in their own time, the
 * checks wait with settleUntil() or waitForTask().
 */
#include "held_votes.h"
#include "models/send_ids.h"
#include "providers/account/account_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "screens/chat/chat_screen.h"
#include "screens/chat/polls/poll_bubble.h"
#include "screens/chat/polls/poll_option_row.h"
#include "services/chat/reaction_broadcast.h"
#include "services/chat/supabase_chat_service.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/stream_recorder.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "widgets/text_view.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Polls in rooms of Ana, Ben and Cleo over the local test backend: each user's room on a
// window of its own in turn, or the others voting through clients of their own.
namespace velto {
namespace {

class PollsOverBackend : public test::ScreenTest
{
protected:
    // A client's chat service, as the program makes it for a signed-in user.
    [[nodiscard]] std::shared_ptr<ChatService> chatOf(const test::SignedInUser &user)
    {
        // A new service on each call, over the user's one client and with a reaction broadcast of
        // its own. All of them share m_otherScheduler.
        return std::make_shared<SupabaseChatService>(user.client(), std::make_shared<ReactionBroadcast>(),
                                                     m_otherScheduler);
    }

    // The first poll of the room, as the user's client lists it.
    [[nodiscard]] std::optional<ChatMessage> pollIn(ChatService &chat, const QString &room)
    {
        // createPoll() returns no ids, so the poll is read from the room's message stream. The
        // result is empty if no poll arrives while waiting, which callers must check.
        test::StreamRecorder<QList<ChatMessage>> seen(chat.watchMessages(room));
        std::optional<ChatMessage> found;
        (void)seen.waitFor([&] {
            // The recorder may have no list yet, and last() must not be called on an empty one.
            for (const ChatMessage &message : seen.values.isEmpty() ? QList<ChatMessage>() : seen.values.last()) {
                // Keeps the first poll met, even though the condition may be tried several times.
                if (message.poll && !found)
                    found = message;
            }
            return found.has_value();
        });
        return found;
    }

    // The user's room on a window of its own, over the user's client or the chat service given.
    ChatScreen *showRoom(const test::SignedInUser &user, const ChatRoomRequest &request,
                         std::shared_ptr<ChatService> chat = nullptr)
    {
        // The container gets a plain pointer to the user's client, so the user must outlive the
        // room shown.
        std::vector<state::Override> overrides{state::overrideValue(backendClientProvider, &user.client())};
        if (chat)
            overrides.push_back(state::overrideWith(
                chatServiceProvider, [chat](state::Ref &) -> std::shared_ptr<ChatService> { return chat; }));
        // A container for each call, so showing another user's room does not carry over the state
        // of the one before.
        makeContainer(std::move(overrides));
        return show(new ChatScreen(container(), request), kNarrowWindow);
    }

    [[nodiscard]] QString votersOf(const QString &optionId) const
    {
        // Not there while nobody chose the option.
        const auto *line = m_window->findChild<TextView *>(u"poll-voters-"_s + optionId);
        // isVisibleTo() asks whether the line would show within the window, so a line that exists
        // but is hidden also gives an empty string.
        return line != nullptr && line->isVisibleTo(m_window.get()) ? line->text() : QString();
    }

    // The revision of the poll the room on screen shows; -1 before it shows one.
    [[nodiscard]] int shownRevision() const
    {
        const auto *bubble = m_window->findChild<PollBubble *>();
        return bubble == nullptr ? -1 : bubble->poll().rev;
    }

    // The options the user's vote holds on the server, in the poll's order, as `reader`'s client
    // reads the voters.
    [[nodiscard]] static QStringList storedChoice(ChatService &reader, const ChatMessage &poll, const QString &userId)
    {
        // Asks the server afresh on each call, so it can be used as a condition that is tried
        // again until a vote has arrived.
        const PollResults results = test::waitForTask(reader.pollResults(poll.id));
        QStringList chosen;
        for (const PollOption &option : poll.poll->options) {
            // An option without results, or without a list of voters, counts as not chosen.
            // Walking the poll's own options gives a fixed order, so the lists can be compared
            // with ==.
            if (results.results.value(option.id).voters.value_or(QStringList()).contains(userId))
                chosen.append(option.id);
        }
        return chosen;
    }

    // Votes round the options, each vote as soon as the one before went through, until `going`
    // is false.
    [[nodiscard]] static QCoro::Task<> voteAllTheWhile(std::shared_ptr<ChatService> chat, ChatMessage poll,
                                                       std::shared_ptr<bool> going)
    {
        // With four options the votes go 0, 1, 2, 3, 0 and so on. The flag is read only between
        // votes, so clearing it lets the vote on its way finish. The service, poll and flag are
        // taken by value because the coroutine outlives the call that starts it.
        for (qsizetype turn = 0; *going; ++turn) {
            OrderedSet<QString> choice;
            choice.insert(poll.poll->options.at(turn % poll.poll->options.size()).id);
            co_await chat->votePoll(poll.id, std::move(choice));
        }
    }

    // Declared before the users, so it is set up before they are made and goes after them.
    test::TempAppData m_data;
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::VirtualScheduler m_otherScheduler;
};

// Ana votes first and Ben second, and both rooms list them in that order. Each side shows its own
// user as 나, so Ana reads "나, 벤" and Ben "아나, 나".
TEST_F(PollsOverBackend, InAOneToOneRoomEachSideNamesTheOtherVoterByTheRoomsTitle)
{
    test::makeFriends(ana, ben);
    const std::shared_ptr<ChatService> bensChat = chatOf(ben);
    const QString room = test::waitForTask(bensChat->openDm(ana.id()));
    test::waitForTask(bensChat->createPoll(room, PollDraft{.question = u"언제 볼까?"_s, .options = {u"토"_s, u"일"_s}},
                                           newMessageId()));
    const std::optional<ChatMessage> poll = pollIn(*bensChat, room);
    ASSERT_TRUE(poll);
    const QString saturday = poll->poll->options[0].id;

    showRoom(ana, {.conversationId = room, .otherUserId = ben.id(), .title = u"벤"_s});
    ASSERT_TRUE(settleUntil([&] { return has(u"poll-opt-"_s + saturday); }));
    tap(u"poll-opt-"_s + saturday);
    // Ana's vote must be in before the window changes to Ben's room, or the order of the voters
    // would not be settled.
    ASSERT_TRUE(settleUntil([&] { return votersOf(saturday) == u"나"_s; })) << votersOf(saturday).toStdString();

    showRoom(ben, {.conversationId = room, .otherUserId = ana.id(), .title = u"아나"_s});
    ASSERT_TRUE(settleUntil([&] { return has(u"poll-opt-"_s + saturday); }));
    tap(u"poll-opt-"_s + saturday);
    EXPECT_TRUE(settleUntil([&] { return votersOf(saturday) == u"아나, 나"_s; }))
        << "Ben's side: " << votersOf(saturday).toStdString();

    // Opened again, so that Ana's room reads the results with Ben's vote in them.
    showRoom(ana, {.conversationId = room, .otherUserId = ben.id(), .title = u"벤"_s});
    EXPECT_TRUE(settleUntil([&] { return votersOf(saturday) == u"나, 벤"_s; }))
        << "Ana's side: " << votersOf(saturday).toStdString();
}

// Cleo votes and leaves before Ana's room opens, so the room never sees her as a member, and its
// title is the group's, not hers. Her name has to come with the results.
TEST_F(PollsOverBackend, AVoterWhoLeftTheGroupIsNamedAsTheServerKnowsThem)
{
    const test::SignedInUser cleo{u"클레오"_s};
    test::makeFriends(ana, ben);
    test::makeFriends(ana, cleo);
    const std::shared_ptr<ChatService> anasChat = chatOf(ana);
    const std::shared_ptr<ChatService> cleosChat = chatOf(cleo);
    const QString room = test::waitForTask(anasChat->createGroup({ben.id(), cleo.id()}, u"산책"_s));
    test::waitForTask(anasChat->createPoll(
        room, PollDraft{.question = u"어디로 갈까?"_s, .options = {u"공원"_s, u"강변"_s}}, newMessageId()));
    const std::optional<ChatMessage> poll = pollIn(*anasChat, room);
    ASSERT_TRUE(poll);
    const QString park = poll->poll->options[0].id;
    // The vote comes before leaving, while she is still in the group.
    test::waitForTask(cleosChat->votePoll(poll->id, OrderedSet<QString>{park}));
    test::waitForTask(cleosChat->leaveGroup(room));

    showRoom(ana, {.conversationId = room, .title = u"산책"_s, .isGroup = true});
    EXPECT_TRUE(settleUntil([&] { return votersOf(park) == u"클레오"_s; })) << votersOf(park).toStdString();
}

// Ana taps options 4 and 5 while her votes are held, and Ben keeps to options 0 to 3, so a choice
// of his that slipped into hers would show. It checks that a new revision neither hides a tap
// still on its way nor makes the next tap forget it.
TEST_F(PollsOverBackend, EachOfAnasQuickTapsCountsWhileBenVotesAllTheWhile)
{
    test::makeFriends(ana, ben);
    const std::shared_ptr<ChatService> bensChat = chatOf(ben);
    const QString room = test::waitForTask(bensChat->openDm(ana.id()));
    test::waitForTask(
        bensChat->createPoll(room,
                             PollDraft{.question = u"뭐 할까?"_s,
                                       .options = {u"영화"_s, u"산책"_s, u"전시"_s, u"카페"_s, u"볼링"_s, u"노래방"_s},
                                       .multi = true},
                             newMessageId()));
    const std::optional<ChatMessage> poll = pollIn(*bensChat, room);
    ASSERT_TRUE(poll);
    QStringList option;
    for (const PollOption &each : poll->poll->options)
        option.append(each.id);
    const auto card = [&] { return m_window->findChild<QWidget *>(u"poll-card-"_s + poll->id); };
    const auto row = [&](int index) { return find<PollOptionRow>(u"poll-opt-"_s + option[index]); };
    // False also while the row is not there, so it can be tried again while the room is loading.
    const auto shownChosen = [&](int index) {
        const auto *shown = m_window->findChild<PollOptionRow *>(u"poll-opt-"_s + option[index]);
        return shown != nullptr && shown->shows().chosen;
    };
    // Ben votes, and Ana's room shows the poll's new revision.
    int bensTurn = 0;
    const auto benVotes = [&] {
        // Read before the vote goes out; read afterwards, it might already be the new revision and
        // the wait would never end.
        const int before = shownRevision();
        // The choice goes round the first four options, so each vote differs from Ben's last one
        // and changes the poll.
        OrderedSet<QString> choice{option[bensTurn % 4]};
        ++bensTurn;
        test::waitForTask(bensChat->votePoll(poll->id, choice));
        ASSERT_TRUE(settleUntil([&] { return shownRevision() > before; })) << "Ana's room shows Ben's vote";
    };
    const auto anasChoice = [&] { return storedChoice(*bensChat, *poll, ana.id()); };

    auto anas = std::make_shared<test::HeldVotes>(chatOf(ana));
    showRoom(ana, {.conversationId = room, .otherUserId = ben.id(), .title = u"벤"_s}, anas);
    ASSERT_TRUE(settleUntil([&] { return card() != nullptr; }));
    benVotes();

    tap(row(4));
    // The tap has reached the service but not the server, which is the state the next lines need.
    ASSERT_EQ(anas->held(), 1);
    benVotes();
    EXPECT_TRUE(shownChosen(4)) << "the next revision shows the tap still on its way";
    tap(row(5));
    benVotes();
    // Ana's votes go one at a time, Ben voting before each.
    while (anas->held() > 0) {
        benVotes();
        // After a vote goes, either the room hands over its next one or the stored choice is
        // complete. Waiting for one of the two keeps the loop from ending between the votes: 4
        // goes, the vote with 5 is held, it goes too, and none is left.
        anas->letOneGo();
        (void)settleUntil([&] { return anas->held() > 0 || anasChoice() == QStringList{option[4], option[5]}; });
    }
    EXPECT_EQ(anasChoice(), (QStringList{option[4], option[5]})) << "each tap changed only its own option";
    // Ben chose option 0 along the way, so it must not be marked as Ana's.
    EXPECT_TRUE(settleUntil([&] { return shownChosen(4) && shownChosen(5) && !shownChosen(0); }))
        << "and the results read after them show both";
}

// Checks twelve taps one by one against a stream of votes by Ben. A local set follows what Ana
// should have chosen, and after each tap the server must come to hold exactly that before the next
// one starts.
TEST_F(PollsOverBackend, EveryTapOfAnasInAGroupCountsAsSheChoseItWhileBenVotesAllTheWhile)
{
    // A group takes two friends besides its maker: Cleo is there and does not vote.
    const test::SignedInUser cleo{u"클레오"_s};
    test::makeFriends(ana, ben);
    test::makeFriends(ana, cleo);
    const std::shared_ptr<ChatService> anasChat = chatOf(ana);
    const std::shared_ptr<ChatService> bensChat = chatOf(ben);
    const QString room = test::waitForTask(anasChat->createGroup({ben.id(), cleo.id()}, u"주말"_s));
    test::waitForTask(bensChat->createPoll(room,
                                           PollDraft{.question = u"주말에 뭐 할까?"_s,
                                                     .options = {u"영화"_s, u"산책"_s, u"전시"_s, u"카페"_s},
                                                     .multi = true},
                                           newMessageId()));
    const std::optional<ChatMessage> poll = pollIn(*bensChat, room);
    ASSERT_TRUE(poll);
    showRoom(ana, {.conversationId = room, .title = u"주말"_s, .isGroup = true}, anasChat);
    // The revision is -1 until the poll is on screen, so this waits for the bubble.
    ASSERT_TRUE(settleUntil([&] { return shownRevision() >= 0; }));

    const auto going = std::make_shared<bool>(true);
    // The task starts at once, so Ben's first vote is under way before Ana taps. It then goes on
    // whenever the test waits.
    QCoro::Task<> bensVotes = voteAllTheWhile(bensChat, *poll, going);
    // Ben stops however the test ends, before his client goes.
    const auto stopBen = qScopeGuard([&] {
        *going = false;
        // Waits for Ben's last vote to finish. An error must not leave the guard's destructor,
        // which would end the program, so it is turned into a test failure here.
        EXPECT_NO_THROW(test::waitForTask(std::move(bensVotes)));
    });
    OrderedSet<QString> chosen;
    // Options are taken back as well as chosen. With each tap flipping its option, the first five
    // leave {0}, {0, 1}, {0, 1, 2}, {1, 2} and {1, 2, 3}, and the last leaves {1, 2}.
    const int taps[] = {0, 1, 2, 0, 3, 1, 2, 0, 3, 1, 0, 2};
    for (int turn = 0; turn < int(std::size(taps)); ++turn) {
        // Every other tap is held while a new revision of the poll comes in; the rest land just
        // as one has come, its results still on their way.
        const bool held = turn % 2 == 0;
        // Taken before the press, so that newRevision() waits for one that came during this turn.
        const int before = shownRevision();
        const auto newRevision = [&] { return settleUntil([&] { return shownRevision() > before; }); };
        if (!held) {
            ASSERT_TRUE(newRevision()) << "turn " << turn;
        }
        const QString option = poll->poll->options.at(taps[turn]).id;
        // Looked up only after the wait in the turns that are not held, so the press lands on the
        // row as the new revision left it.
        auto *row = find<PollOptionRow>(u"poll-opt-"_s + option);
        ASSERT_NE(row, nullptr);
        m_pointer.press(row, row->rect().center());
        if (held) {
            // The revision arrives between press and release, so the tap has to survive the room's
            // update.
            ASSERT_TRUE(newRevision()) << "turn " << turn;
        }
        m_pointer.release(std::chrono::milliseconds(80));
        // The expected set is worked out apart from the screen, from the choice before and the
        // option tapped; the last argument matches the poll's multi setting.
        chosen = nextPollSelection(chosen, option, true);
        QStringList wanted;
        // Put into the poll's order, as storedChoice() lists them; the set itself may hold them in
        // the order they were tapped.
        for (const PollOption &each : poll->poll->options) {
            if (chosen.contains(each.id))
                wanted.append(each.id);
        }
        // Waits for the exact list, so a lost tap, or one based on an outdated choice, fails in
        // its own turn and the message names that turn.
        ASSERT_TRUE(settleUntil([&] { return storedChoice(*bensChat, *poll, ana.id()) == wanted; }))
            << "turn " << turn << ": stored " << storedChoice(*bensChat, *poll, ana.id()).join(u", "_s).toStdString()
            << " instead of " << wanted.join(u", "_s).toStdString();
    }
}

} // namespace
} // namespace velto
