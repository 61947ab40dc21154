/*
 * Runs a poll inside a whole chat room while its revisions change, and checks that the card stays
 * steady and that taps keep the user's choice. openWith() and openShowing() start a room on a
 * fresh fake service with the poll at revision 1; deliverPoll() then sends the same message with a
 * higher revision, which makes the room read results again. Setting resultsGate before that holds
 * the read back until the test resolves it. The tests compare positions, widget identity and
 * recorded votes before and after.
 */
#include "../chat_room_fixture.h"
#include "screens/chat/polls/poll_bubble.h"
#include "screens/chat/polls/poll_option_row.h"
#include "widgets/lists/lazy_keyed_list.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A poll in a group room while other members vote: each vote makes a new revision of the poll's
// message, whose results the room reads again.
namespace velto {
namespace {

class PollInRoom : public test::ChatRoomTest
{
protected:
    // A group room over a chat service of its own, showing the poll at revision 1 with the
    // results where I chose `mine`.
    void openWith(const OrderedSet<QString> &mine, bool multi = true) { openShowing(resultsWith(mine), multi); }

    // The same room showing `results`, in a window of `size`.
    void openShowing(const PollResults &results, bool multi = true, QSize size = {1280, 720},
                     const AppTheme &theme = lightTheme())
    {
        // A fake of its own for each opening, so a test that opens the room in a loop starts every
        // round without earlier votes, gates or held answers. Settings such as holdVotes must
        // therefore be made after this.
        chat = std::make_shared<test::FakeChatService>();
        chat->members = {GroupMember{.userId = u"me"_s, .nickname = u"나나"_s, .isMe = true},
                         GroupMember{.userId = u"ana"_s, .nickname = u"아나"_s},
                         GroupMember{.userId = u"ben"_s, .nickname = u"벤"_s}};
        // Stored before the room opens, so that the first read already finds it.
        chat->pollAnswers.insert(u"p1"_s, results);
        open(group(), size, theme);
        deliverPoll(1, multi);
    }

    // The poll at `rev` as the room's messages carry it, after `m_before`.
    void deliverPoll(int rev, bool multi = true)
    {
        // The full list of messages goes out each time, with the earlier ones unchanged. Under the
        // same id p1, a higher rev makes this an update of the poll and not a second one.
        deliver(m_before +
                QList{ChatMessage{
                    .id = u"p1"_s,
                    .senderId = u"ana"_s,
                    .createdAt = test::at(2026, 3, 7, 9),
                    .kind = MessageKind::poll,
                    .poll = Poll{.question = u"주말에 뭐 할까?"_s,
                                 .options = {{u"o1"_s, u"영화"_s}, {u"o2"_s, u"산책"_s}, {u"o3"_s, u"전시"_s}},
                                 .multi = multi,
                                 .anonymous = m_anonymous,
                                 .rev = rev}}});
    }

    // Results where I chose `mine`, Ana chose o1 and Ben the options in `ben`.
    static PollResults resultsWith(const OrderedSet<QString> &mine, const QStringList &ben = {})
    {
        // Counts, voters and the total are built from the same choices so that they agree. With
        // mine {o1, o2} and no vote from Ben, o1 has two voters, o2 has one and o3 none, and the
        // total is 1 + 1 + 0 = 2 people.
        PollResults results;
        for (const QString &option : {u"o1"_s, u"o2"_s, u"o3"_s}) {
            QStringList voters;
            if (mine.contains(option))
                voters.append(u"me"_s);
            if (option == u"o1"_s)
                voters.append(u"ana"_s);
            if (ben.contains(option))
                voters.append(u"ben"_s);
            results.results.insert(option,
                                   {.voteCount = int(voters.size()), .mine = mine.contains(option), .voters = voters});
        }
        results.voterTotal = 1 + int(!mine.isEmpty()) + int(!ben.isEmpty());
        return results;
    }

    // Enough earlier messages to fill the room, so that its list stands at its foot.
    static QList<ChatMessage> earlierMessages()
    {
        QList<ChatMessage> messages;
        // One message a minute from 8:00 to 8:29, all before the poll at 9:00, so the poll stays
        // the last row.
        for (int minute = 0; minute < 30; ++minute)
            messages.append(text(u"t%1"_s.arg(minute), minute % 2 == 0 ? u"ana"_s : u"me"_s,
                                 test::at(2026, 3, 7, 8, minute), u"주말 이야기 %1"_s.arg(minute)));
        return messages;
    }

    [[nodiscard]] int shownRevision() const
    {
        // Gives -1 when the room has no poll bubble, which no delivered revision equals, so a
        // missing bubble fails the check instead of crashing.
        const auto *bubble = m_window->findChild<PollBubble *>();
        return bubble == nullptr ? -1 : bubble->poll().rev;
    }
    // A text that exists but is hidden counts as empty too, since the question here is what the
    // user can see in the window.
    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *view = m_window->findChild<TextView *>(key);
        return view != nullptr && view->isVisibleTo(m_window.get()) ? view->text() : QString();
    }

    // The room's messages before the poll, and whether the poll shows no voters.
    QList<ChatMessage> m_before;
    bool m_anonymous = false;
};

TEST_F(PollInRoom, ANewRevisionKeepsTheResultsOnShowAndTheRowsInPlaceUntilItsOwnCome)
{
    openWith({u"o1"_s, u"o2"_s});
    ASSERT_EQ(shownRevision(), 1);
    const QWidget *card = find(u"poll-card-p1"_s);
    // A QPointer turns null when its widget is destroyed. That tells a row that was kept from one
    // made anew, and the check does not touch a deleted widget.
    QList<QPointer<PollOptionRow>> rows;
    QList<QPoint> places;
    for (const QString &option : {u"o1"_s, u"o2"_s, u"o3"_s}) {
        rows.append(find<PollOptionRow>(u"poll-opt-"_s + option));
        // Measured against the card and not the window, so a scroll of the list would not count as
        // a move of the row.
        places.append(rows.last()->mapTo(card, QPoint()));
    }
    const QString footer = textOf(u"poll-footer"_s);
    ASSERT_EQ(footer, u"2명 참여 · 여러 개 선택 · 이름 공개"_s);

    // Ben votes: the next revision's results are on their way.
    chat->resultsGate = test::Pending<bool>();
    // The gate is set before the delivery, so the read for revision 2 hangs. Until it is resolved,
    // the card has only the results of revision 1 to show.
    deliverPoll(2);
    ASSERT_EQ(shownRevision(), 2);
    EXPECT_EQ(find(u"poll-card-p1"_s), card) << "the same card";
    for (qsizetype index = 0; index < rows.size(); ++index) {
        ASSERT_FALSE(rows[index].isNull()) << "row " << index << " was made anew";
        EXPECT_EQ(rows[index]->mapTo(card, QPoint()), places[index]) << "row " << index << " moved";
    }
    EXPECT_EQ(textOf(u"poll-footer"_s), footer) << "the results read last stay on show";
    EXPECT_TRUE(rows[0]->shows().chosen && rows[1]->shows().chosen && !rows[2]->shows().chosen);
    EXPECT_EQ(textOf(u"poll-voters-o1"_s), u"나, 아나"_s);

    PollResults withBen = resultsWith({u"o1"_s, u"o2"_s});
    withBen.results.insert(u"o3"_s, {.voteCount = 1, .voters = QStringList{u"ben"_s}});
    withBen.voterTotal = 3;
    // The new answer is put in place before the gate opens, so the waiting read can bring Ben's
    // vote.
    chat->pollAnswers.insert(u"p1"_s, withBen);
    chat->resultsGate->resolve(true);
    settle();
    EXPECT_TRUE(textOf(u"poll-footer"_s).startsWith(u"3명 참여"_s)) << textOf(u"poll-footer"_s).toStdString();
    EXPECT_EQ(textOf(u"poll-voters-o3"_s), u"벤"_s);
    EXPECT_EQ(find<PollOptionRow>(u"poll-opt-o3"_s), rows[2].data()) << "brought up to date in place";
}

TEST_F(PollInRoom, ARowHeldDownStaysUnderThePointerUntilLetGo)
{
    openWith({});
    QWidget *card = find(u"poll-card-p1"_s);
    auto *row = find<PollOptionRow>(u"poll-opt-o3"_s);
    const QPoint place = row->mapTo(card, QPoint());
    // Pressed without a release, so the delivery below arrives in the middle of a tap.
    m_pointer.press(row, row->rect().center());

    // Ben votes for the option above: a line of its voters would push the held row down.
    PollResults withBen = resultsWith({});
    // Nobody had chosen o2 before, so Ben's vote gives it its first line of names. That is what
    // would move o3, the row under the finger, and could turn the release into a tap on something
    // else.
    withBen.results.insert(u"o2"_s, {.voteCount = 1, .voters = QStringList{u"ben"_s}});
    withBen.voterTotal = 2;
    chat->pollAnswers.insert(u"p1"_s, withBen);
    deliverPoll(2);
    EXPECT_EQ(row->mapTo(card, QPoint()), place);
    EXPECT_EQ(textOf(u"poll-voters-o2"_s), QString()) << "not yet";

    m_pointer.release(std::chrono::milliseconds(300));
    settle();
    // The press and its release must still make one vote, for o3, even though the new results
    // arrived between them.
    ASSERT_EQ(chat->votes.size(), 1) << "the tap counts";
    EXPECT_EQ(chat->votes[0].second.values(), QStringList{u"o3"_s});
    EXPECT_EQ(textOf(u"poll-voters-o2"_s), u"벤"_s) << "what came meanwhile shows once let go";
}

TEST_F(PollInRoom, ATapWhileANewRevisionLoadsTogglesTheUsersOwnChoice)
{
    // One tap made while the results of revision 2 are still awaited, with the whole choice its
    // vote must carry.
    struct Case {
        const char *name;
        bool multi;
        OrderedSet<QString> mine;
        QStringList before; // taps on their way when the new revision comes
        QString tapped;
        QStringList sent;
    };
    // Each tap has to start from the results read last plus the taps on their way. In the first
    // case, starting from nothing would send {o3} and lose o1 and o2. In the third, o3 is added to
    // {o1, o2} and the tap on o1 then takes that away, which leaves {o2, o3}.
    const Case cases[] = {
        {"adds to the stored choice", true, {u"o1"_s, u"o2"_s}, {}, u"o3"_s, {u"o1"_s, u"o2"_s, u"o3"_s}},
        {"takes one back from it", true, {u"o1"_s, u"o2"_s}, {}, u"o1"_s, {u"o2"_s}},
        {"after a tap on its way", true, {u"o1"_s, u"o2"_s}, {u"o3"_s}, u"o1"_s, {u"o2"_s, u"o3"_s}},
        {"withdraws the single choice", false, {u"o1"_s}, {}, u"o1"_s, {}},
        {"moves the single choice", false, {u"o1"_s}, {}, u"o2"_s, {u"o2"_s}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        openWith(each.mine, each.multi);
        // Set after openWith(), which replaces the fake. Held votes keep the taps in `before` on
        // their way when the new revision comes.
        chat->holdVotes = true;
        for (const QString &option : each.before)
            tap(u"poll-opt-"_s + option);

        chat->resultsGate = test::Pending<bool>();
        deliverPoll(2, each.multi);
        tap(u"poll-opt-"_s + each.tapped);
        // The size is read anew each round because resolving one vote sends the next from the
        // queue, so the list grows while the loop runs.
        for (qsizetype let = 0; let < chat->votes.size(); ++let) {
            chat->voteAnswers[let].resolve(true);
            settle();
        }
        chat->resultsGate->resolve(true);
        settle();
        ASSERT_EQ(chat->votes.size(), each.before.size() + 1) << "every tap is a vote";
        // Joined into one string, so the order of the options is compared as well and a failure
        // prints both lists.
        EXPECT_EQ(chat->votes.last().second.values().join(u", "_s), each.sent.join(u", "_s));
    }
}

TEST_F(PollInRoom, TheOptionUnderThePointerStaysPutWhileLinesOfNamesComeAndGo)
{
    // How Ben's votes change while the pointer rests on one option, and with them the lines of
    // names around it.
    struct Change {
        const char *name;
        QString hovered;
        QStringList benBefore; // Ben's votes, each giving its option a line of names
        QStringList benAfter;
    };
    const Change changes[] = {
        {"a line comes above", u"o3"_s, {}, {u"o2"_s}},
        {"a line comes below", u"o1"_s, {}, {u"o2"_s}},
        {"its own line comes", u"o2"_s, {}, {u"o2"_s}},
        {"a line goes above", u"o3"_s, {u"o2"_s}, {}},
        {"a line goes below", u"o1"_s, {u"o2"_s}, {}},
        {"one goes below as one comes above", u"o2"_s, {u"o3"_s}, {u"o1"_s, u"o2"_s}},
    };
    // Every change runs in both window sizes, in a full and a short room, and with names shown and
    // hidden: 6 changes in 8 settings make 48 rounds.
    for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
        for (const bool full : {true, false}) {
            for (const bool anonymous : {false, true}) {
                for (const Change &change : changes) {
                    SCOPED_TRACE(QStringLiteral("%1x%2, %3, names %4: %5")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(full ? u"at the foot of a full room"_s : u"a short room"_s)
                                     .arg(anonymous ? u"hidden"_s : u"shown"_s)
                                     .arg(QString::fromUtf8(change.name))
                                     .toStdString());
                    // Both fields are read when the poll is delivered, so they have to be set
                    // before the room opens and stay the same for revision 2.
                    m_before = full ? earlierMessages() : QList<ChatMessage>();
                    m_anonymous = anonymous;
                    openShowing(resultsWith({}, change.benBefore), true, size);
                    const QScrollBar *bar = find<ScrollPane>(u"chat-list"_s)->verticalScrollBar();
                    // The scroll bar has a range only when the messages are higher than the view,
                    // so this makes sure that the room really is full or short as the round
                    // claims.
                    ASSERT_EQ(bar->maximum() > 0, full);
                    ASSERT_EQ(bar->value(), bar->maximum()) << "held at its foot";
                    const QWidget *viewport = find<ScrollPane>(u"chat-list"_s)->viewport();
                    const auto *list = m_screen->findChild<LazyKeyedList *>();
                    const QWidget *pollRow = find(u"row-p1"_s);
                    // The lower edge of the poll's row as seen in the viewport, taken before
                    // anything changes. The row must be back at this height once the pointer has
                    // left.
                    const int foot = pollRow->mapTo(viewport, QPoint(0, pollRow->height())).y();

                    auto *hovered = find<PollOptionRow>(u"poll-opt-"_s + change.hovered);
                    m_pointer.moveOver(hovered);
                    settle();
                    ASSERT_TRUE(hovered->isHovered());
                    // Taken in screen coordinates, since what counts is the place under the
                    // pointer. A card that grows and a list that scrolls can each move the option,
                    // and here both have to cancel out.
                    const QPoint place = hovered->mapToGlobal(QPoint(0, 0));
                    chat->pollAnswers.insert(u"p1"_s, resultsWith({}, change.benAfter));
                    deliverPoll(2);
                    settle();
                    // Option o1 is left out because Ana's vote gives it a name in every round. For
                    // the other two, Ben's name is the whole line, or there is none when the poll
                    // is anonymous.
                    for (const QString &option : {u"o2"_s, u"o3"_s})
                        EXPECT_EQ(textOf(u"poll-voters-"_s + option),
                                  !anonymous && change.benAfter.contains(option) ? u"벤"_s : QString());
                    EXPECT_EQ(hovered->mapToGlobal(QPoint(0, 0)), place);

                    // Once the pointer leaves, the room settles at its foot with no room left over.
                    m_pointer.moveOver(find(u"chat-poll"_s));
                    settle();
                    // Any space the list kept to hold the option still has to be gone by now: the
                    // row is back at its foot, and it ends exactly where the list ends.
                    EXPECT_EQ(pollRow->mapTo(viewport, QPoint(0, pollRow->height())).y(), foot);
                    EXPECT_EQ(pollRow->geometry().bottom() + 1, list->height()) << "room left below";
                    // In a short room the poll is the only row and must start at 0. In a full one
                    // the earlier messages stand above it.
                    if (!full) {
                        EXPECT_EQ(pollRow->y(), 0) << "room left above";
                    }
                }
            }
        }
    }
}

// The room while the pointer rests on an option and lines of names come below it, and once it left.
class PollInRoomRender : public PollInRoom, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(PollInRoomRender, TheOptionUnderThePointerAsLinesOfNamesComeBelowAndOnceItLeft)
{
    m_before = earlierMessages();
    openShowing(resultsWith({}), true, GetParam().size, themeFor(GetParam()));
    m_pointer.moveOver(find(u"poll-opt-o1"_s));
    settle();
    EXPECT_TRUE(find<PollOptionRow>(u"poll-opt-o1"_s)->isHovered());
    // Both lines of names come below o1, the option under the pointer, so the first picture shows
    // the card grown while held and the second the room after the pointer has left.
    chat->pollAnswers.insert(u"p1"_s, resultsWith({}, {u"o2"_s, u"o3"_s}));
    deliverPoll(2);
    render(u"poll-under-pointer-held"_s + GetParam().suffix());
    m_pointer.moveOver(find(u"chat-poll"_s));
    render(u"poll-under-pointer-let-go"_s + GetParam().suffix());
    // Checks that the names did arrive, so the pictures cannot pass for a change that never took
    // place.
    EXPECT_EQ(textOf(u"poll-voters-o3"_s), u"벤"_s);
}

INSTANTIATE_TEST_SUITE_P(Looks, PollInRoomRender, test::everyRenderLook());

} // namespace
} // namespace velto
