/*
 * Drives one PollBubble in a window against a fake chat service and checks what it shows and which
 * votes it sends. A test puts the answer for message m1 into the fake, shows the bubble, taps
 * options by key, and then reads the recorded votes and the widgets. With holdVotes set, a vote
 * stays on its way until the test resolves its entry in voteAnswers, which lets the tests look at
 * the state in between. The answer must be in place before the step that reads it, because the
 * fake's results do not follow the votes by themselves.
 */
#include "data/sync_exception.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/room_providers.h"
#include "screens/chat/polls/poll_bubble.h"
#include "screens/chat/polls/poll_option_row.h"
#include "support/chat_fakes.h"
#include "support/gui/screen_fixture.h"
#include "widgets/frame/page.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The revision is fixed at 3 because the results are keyed by message and revision: a test that
// invalidates them has to name the same number. A test that needs a later revision copies the poll
// and changes rev.
Poll lunchPoll(bool multi, bool anonymous = false, bool closed = false)
{
    return {.question = u"점심 뭐 먹을까?"_s,
            .options = {{u"a"_s, u"짜장"_s}, {u"b"_s, u"짬뽕"_s}, {u"c"_s, u"볶음밥"_s}},
            .multi = multi,
            .anonymous = anonymous,
            .closed = closed,
            .rev = 3};
}

// The voter total is given apart from the entries because it counts people, not votes. In a
// multiple choice poll the counts can add up to more: 3 and 2 votes can come from 4 voters.
PollResults resultsOf(std::initializer_list<std::pair<QString, PollOptionResult>> entries, int voters)
{
    PollResults results;
    for (const auto &[id, result] : entries)
        results.results.insert(id, result);
    results.voterTotal = voters;
    return results;
}

class PollBubbleTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        // The override has to be in the container before a bubble is made, since the bubble gets
        // its chat service from there. The test and the bubble then share one fake, so votes sent
        // by the one can be read by the other.
        makeContainer({state::overrideWith(chatServiceProvider,
                                           [this](state::Ref &) -> std::shared_ptr<ChatService> { return m_chat; })});
        show(m_page, {400, 800});
    }

    // Makes a new bubble on each call and does not remove the former one. A test that replaces its
    // bubble deletes the old one first; otherwise two sets of widgets would answer to the same
    // keys.
    PollBubble *showBubble(const Poll &poll, bool own = false)
    {
        m_bubble = new PollBubble(
            container(), {.messageId = u"m1"_s,
                          .poll = poll,
                          .own = own,
                          .stamp = new TextView(u"오후 3:05"_s, {&AppTextTheme::bodySmall, &VeltoColors::inkMuted}),
                          .onLongPress = [this] { ++m_longPresses; },
                          .stripe = std::nullopt,
                          .accent = QColor(0x33, 0x66, 0xCC),
                          .myId = u"me"_s,
                          .names =
                              [](const QString &id, const QString &kept) {
                                  // Only u2 has a nickname here and "me" is the user, so any other
                                  // id, such as u9, has to come out as the unknown person.
                                  return voterName(id, kept, u"me"_s, {{.userId = u"u2"_s, .nickname = u"벤"_s}});
                              }});
        // The column is made once, as Qt lets a widget have only one layout. The stretch takes the
        // height left over, and inserting at index 0 keeps each new bubble above it.
        if (m_column == nullptr) {
            m_column = new QVBoxLayout(m_page->body());
            m_column->addStretch();
        }
        m_column->insertWidget(0, m_bubble);
        settle();
        return m_bubble;
    }

    [[nodiscard]] PollOptionRow *row(const QString &id) const { return find<PollOptionRow>(u"poll-opt-"_s + id); }
    // Gives an empty string both for a widget that is absent and for one without text. Where the
    // difference matters, the tests ask has() instead.
    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *view = find<TextView>(key);
        return view == nullptr ? QString() : view->text();
    }

    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    Page *m_page = new Page;
    // The bubble shown last. After a test deletes it, the pointer dangles until the next
    // showBubble().
    PollBubble *m_bubble = nullptr;
    QVBoxLayout *m_column = nullptr;
    int m_longPresses = 0;
};

TEST_F(PollBubbleTest, ShowsCountsSharesVotersByNameAndTheFooter)
{
    // Shares are votes over voters, not over all votes: a has 3 of 4 voters, 0.75, and b has 2 of
    // 4, 0.5. Option c is left out of the results on purpose, so it must fall back to a count of 0
    // and an empty bar.
    m_chat->pollAnswers.insert(u"m1"_s, resultsOf({{u"a"_s, {3, true, QStringList{u"me"_s, u"u2"_s, u"u9"_s}}},
                                                   {u"b"_s, {2, false, QStringList{u"u2"_s, u"u9"_s}}}},
                                                  4));
    showBubble(lunchPoll(true));
    EXPECT_EQ(textOf(u"poll-label"_s), u"투표"_s);
    EXPECT_EQ(textOf(u"poll-count-a"_s), u"3"_s);
    EXPECT_EQ(textOf(u"poll-count-c"_s), u"0"_s) << "an option the results do not name";
    EXPECT_DOUBLE_EQ(row(u"a"_s)->shows().share, 0.75);
    EXPECT_DOUBLE_EQ(row(u"b"_s)->shows().share, 0.5);
    EXPECT_EQ(find(u"poll-bar-c"_s)->width(), 0);
    EXPECT_TRUE(row(u"a"_s)->shows().chosen);
    EXPECT_EQ(textOf(u"poll-voters-a"_s), u"나, 벤, 알 수 없는 사람"_s) << "never an id";
    EXPECT_FALSE(has(u"poll-voters-c"_s));
    EXPECT_EQ(textOf(u"poll-footer"_s), u"4명 참여 · 여러 개 선택 · 이름 공개"_s);
    EXPECT_FALSE(has(u"poll-close"_s)) << "another member's poll";
}

TEST_F(PollBubbleTest, AnAnonymousPollShowsNoNamesAndNobodyVotedIsAllZero)
{
    // The results do name a voter, u2, so the missing line of names comes from the poll being
    // anonymous and not from a lack of data.
    m_chat->pollAnswers.insert(u"m1"_s, resultsOf({{u"a"_s, {1, false, QStringList{u"u2"_s}}}}, 1));
    showBubble(lunchPoll(false, true));
    EXPECT_FALSE(has(u"poll-voters-a"_s));
    EXPECT_EQ(textOf(u"poll-footer"_s), u"1명 참여 · 한 가지 선택 · 익명"_s);

    m_chat->pollAnswers.insert(u"m1"_s, PollResults{});
    m_bubble->setPoll(lunchPoll(false, true) /* same revision */);
    // The key is the message id with revision 3, as lunchPoll() sets it. The poll set again has
    // the same key, so the changed answer is asked for by invalidating it.
    container().invalidate(pollResultsProvider(PollResultsKey{u"m1"_s, 3}));
    settle();
    EXPECT_EQ(textOf(u"poll-count-a"_s), u"0"_s);
    // With no voters the share would be 0 divided by 0; it has to come out as 0.
    EXPECT_EQ(row(u"a"_s)->shows().share, 0);
    EXPECT_TRUE(textOf(u"poll-footer"_s).startsWith(u"0명 참여"_s));
}

TEST_F(PollBubbleTest, TwoQuickTapsInAMultiPollGoOutOneAfterTheOtherAndBothCount)
{
    m_chat->holdVotes = true;
    showBubble(lunchPoll(true));
    tap(u"poll-opt-a"_s);
    tap(u"poll-opt-b"_s);
    ASSERT_EQ(m_chat->votes.size(), 1) << "the second waits for the first";
    // A vote carries the whole choice and not just the option tapped. So the second vote must name
    // a as well as b, or it would take the first one back.
    EXPECT_EQ(m_chat->votes[0].second, OrderedSet<QString>{u"a"_s});
    m_chat->voteAnswers[0].resolve(true);
    settle();
    ASSERT_EQ(m_chat->votes.size(), 2);
    EXPECT_EQ(m_chat->votes[1].second, (OrderedSet<QString>{u"a"_s, u"b"_s})) << "the second tap adds to the first";
    // Counted once both votes have been sent but before the last is answered, so only a read that
    // follows the final answer can raise it.
    const qsizetype fetchesBefore = m_chat->resultsAskedFor.size();
    m_chat->voteAnswers[1].resolve(true);
    settle();
    EXPECT_GT(m_chat->resultsAskedFor.size(), fetchesBefore) << "the results are read again after the votes";
}

TEST_F(PollBubbleTest, EachTapChangesItsOwnOptionWhateverArrivesAndAQueuedTapOutlivesItsBubble)
{
    m_chat->holdVotes = true;
    // Only u2 has voted at the start, so the user's own choice is empty and what shows as chosen
    // later comes from the taps.
    m_chat->pollAnswers.insert(u"m1"_s, resultsOf({{u"a"_s, {1, false, QStringList{u"u2"_s}}}}, 1));
    showBubble(lunchPoll(true));
    tap(u"poll-opt-b"_s);
    ASSERT_EQ(m_chat->votes.size(), 1);
    EXPECT_TRUE(row(u"b"_s)->shows().chosen) << "the tap shows before it has gone through";
    EXPECT_EQ(textOf(u"poll-count-b"_s), u"1"_s);

    // Another member votes: the room makes the bubble anew for the poll's next revision, and the
    // results read for it do not have the tap on its way yet.
    delete m_bubble;
    Poll next = lunchPoll(true);
    next.rev = 4;
    showBubble(next);
    EXPECT_TRUE(row(u"b"_s)->shows().chosen) << "the new bubble shows the tap on its way";
    tap(u"poll-opt-c"_s);
    // The bubble goes while its tap on c is still queued behind b. The queue therefore has to live
    // outside the bubble for the vote to be sent at all.
    delete m_bubble;
    next.rev = 5;
    showBubble(next);
    ASSERT_EQ(m_chat->votes.size(), 1) << "the second tap waits for the first";

    // An answer from between the two votes: it has b as the user's own but not c. Taken at face
    // value it would clear c, whose vote goes out only now.
    m_chat->pollAnswers.insert(
        u"m1"_s, resultsOf({{u"a"_s, {1, false, QStringList{u"u2"_s}}}, {u"b"_s, {1, true, QStringList{u"me"_s}}}}, 2));
    m_chat->voteAnswers[0].resolve(true);
    settle();
    ASSERT_EQ(m_chat->votes.size(), 2) << "the queued tap went out though its bubble is gone";
    EXPECT_EQ(m_chat->votes[1].second, (OrderedSet<QString>{u"b"_s, u"c"_s})) << "with the first tap kept";
    EXPECT_TRUE(row(u"c"_s)->shows().chosen && row(u"b"_s)->shows().chosen)
        << "results read before the last vote went through do not take the taps back";

    // Now the answer holds both taps, so the bubble can rest on the results alone and no longer
    // needs what it kept of the taps.
    m_chat->pollAnswers.insert(u"m1"_s, resultsOf({{u"a"_s, {1, false, QStringList{u"u2"_s}}},
                                                   {u"b"_s, {1, true, QStringList{u"me"_s}}},
                                                   {u"c"_s, {1, true, QStringList{u"me"_s}}}},
                                                  2));
    m_chat->voteAnswers[1].resolve(true);
    settle();
    EXPECT_EQ(m_bubble->results().mine(), (OrderedSet<QString>{u"b"_s, u"c"_s}));
    EXPECT_EQ(textOf(u"poll-voters-c"_s), u"나"_s);
    // Taps b once more: from the stored {b, c} this leaves {c}, which shows that nothing of the
    // earlier taps is added a second time.
    tap(u"poll-opt-b"_s);
    ASSERT_EQ(m_chat->votes.size(), 3);
    EXPECT_EQ(m_chat->votes[2].second, OrderedSet<QString>{u"c"_s}) << "a later tap starts from the results read";
    m_chat->voteAnswers[2].resolve(true);
    settle();
}

TEST_F(PollBubbleTest, ASingleChoiceTapMovesTheVoteAndTappingTheChosenOneWithdrawsIt)
{
    // The fake keeps answering that a is chosen, whatever is voted. So tapping b sends {b}, and
    // tapping a afterwards counts as tapping the chosen option, which sends the empty set.
    m_chat->pollAnswers.insert(u"m1"_s, resultsOf({{u"a"_s, {1, true, QStringList{u"me"_s}}}}, 1));
    showBubble(lunchPoll(false));
    tap(u"poll-opt-b"_s);
    ASSERT_EQ(m_chat->votes.size(), 1);
    EXPECT_EQ(m_chat->votes[0].second, OrderedSet<QString>{u"b"_s});
    tap(u"poll-opt-a"_s);
    ASSERT_EQ(m_chat->votes.size(), 2);
    EXPECT_EQ(m_chat->votes[1].second, OrderedSet<QString>{}) << "the results on screen still have a chosen";
}

TEST_F(PollBubbleTest, AClosedPollTakesNoVotesAndItsAuthorSeesNoCloseButton)
{
    // Closed and the user's own: the author would otherwise have the close button, so its absence
    // is due to the poll being closed.
    showBubble(lunchPoll(true, false, true), true);
    EXPECT_EQ(textOf(u"poll-label"_s), u"투표 · 마감"_s);
    EXPECT_FALSE(has(u"poll-close"_s));
    tap(u"poll-opt-a"_s);
    EXPECT_TRUE(m_chat->votes.isEmpty());
}

TEST_F(PollBubbleTest, TheAuthorClosesAfterConfirmingAndAFailureShowsItsMessage)
{
    showBubble(lunchPoll(false), true);
    tap(u"poll-close"_s);
    ASSERT_TRUE(has(u"poll-close-dialog"_s));
    // The cancel button is found by its text and must be visible. It is tapped through the pointer
    // directly, and settle() lets the dialog's answer take effect before the check that nothing
    // was closed.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>())
        if (button->text() == u"취소"_s && button->isVisible())
            m_pointer.tap(button);
    settle();
    EXPECT_TRUE(m_chat->closedPolls.isEmpty());

    tap(u"poll-close"_s);
    tap(u"poll-close-confirm"_s);
    EXPECT_EQ(m_chat->closedPolls, QStringList{u"m1"_s});

    // Set only after the poll was closed with success, so the failure meets the vote that follows.
    // The message on show must be the exception's own text.
    m_chat->pollFailure = std::make_exception_ptr(SyncException(u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s));
    tap(u"poll-opt-a"_s);
    EXPECT_EQ(m_messages->currentText(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
}

} // namespace
} // namespace velto
