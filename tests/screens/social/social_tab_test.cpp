/*
 * Puts the social tab in a test window, works it with taps, swipes, keys and clock steps, and
 * checks the rows, menus, sheets and rooms that come of it. A test fills the fake services `chat`
 * and `friends` before open(), because the tab reads its lists on entering. When a fake changes
 * later, the new data reaches the screen through an invalidated provider or a reading the screen
 * starts itself, and settle() must run before the result is looked at. Widgets are found by keys
 * made from record ids, such as "conv-row-d1" for the room "d1", and the fakes keep a record of
 * the calls they got.
 */
#include "models/chat_texts.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/shell/shell_providers.h"
#include "screens/chat/chat_screen.h"
#include "screens/chat/input/chat_input_bar.h"
#include "screens/placeholder/placeholder_screen.h"
#include "screens/social/tab/conversation_row.h"
#include "screens/social/tab/social_screen.h"
#include "social_tab_fixture.h"
#include "theme/theme_scope.h"
#include "widgets/gestures/dismiss_swipe.h"
#include "widgets/gestures/pull_to_refresh.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/search_field.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

using test::at;

class SocialTabBehaviour : public test::SocialTabTest
{
protected:
    // The view must be on the screen, since the result of find() is used without a check. A key
    // that may be absent is asked about with has().
    [[nodiscard]] QString textOf(const QString &key) const { return find<TextView>(key)->text(); }
    // Reads the order off the screen instead of the provider: the visible rows are sorted by their
    // top edge in window coordinates, and their object names come back from top to bottom.
    [[nodiscard]] QList<QString> rowOrder() const
    {
        QList<std::pair<int, QString>> rows;
        for (const ConversationRow *row : m_window->findChildren<ConversationRow *>()) {
            // A row can exist without being shown. isVisibleTo() asks about the way up to the
            // window and does not depend on the window itself being shown.
            if (row->isVisibleTo(m_window.get()))
                rows.append({row->mapTo(m_window.get(), QPoint()).y(), row->objectName()});
        }
        // Pairs compare by y first and by name on a tie, which keeps the result the same from run
        // to run.
        std::sort(rows.begin(), rows.end());
        QList<QString> keys;
        for (const auto &row : rows)
            keys.append(row.second);
        return keys;
    }
    // Needs the search field on the screen, and so five visible rooms or more.
    void search(const QString &text)
    {
        QLineEdit *field = find<SearchField>(u"social-search"_s)->lineEdit();
        field->setFocus();
        // As an input method commits it: Korean has no key of its own here.
        field->setText(text);
        settle();
    }
    // A left swipe on the room's row, past where letting go leaves it.
    void swipeAway(const QString &roomId)
    {
        // A failed ASSERT leaves this helper alone, not the test that called it; the checks after
        // the call still run and fail there.
        QWidget *row = find(u"conv-row-"_s + roomId);
        ASSERT_NE(row, nullptr);
        // Starts 20 px inside the right edge and goes left by two thirds of the width: on a row
        // 360 wide, from x = 340 to x = 100.
        const QPoint from(row->width() - 20, row->height() / 2);
        m_pointer.drag(row, from, from - QPoint(row->width() * 2 / 3, 0), 300ms);
        settle();
    }
    // Taps and then settles, so that what the choice sets off has run before the next check.
    void answer(const QString &key)
    {
        tap(key);
        settle();
    }
    // A right click on the room's row: the desktop's long press.
    void rightClickRow(const QString &roomId)
    {
        QWidget *row = find(u"conv-row-"_s + roomId);
        ASSERT_NE(row, nullptr);
        const QPoint centre = row->rect().center();
        // The event goes straight to the row, which spares the test the platform's own rule for
        // turning a right press into a menu request. sendEvent() returns after delivery and takes
        // no ownership, so the event can live on the stack.
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, row->mapToGlobal(centre));
        QApplication::sendEvent(row, &event);
        settle();
    }
    // The words a keyed control shows.
    [[nodiscard]] QString textIn(const QString &key) const
    {
        // Texts are joined with a space. A comparison with one phrase therefore also fails when
        // the control shows a second text beside it.
        QStringList words;
        for (const TextView *text : find(key)->findChildren<TextView *>())
            words.append(text->text());
        return words.join(u' ');
    }

    // The room's tag lies wholly inside its row, as tall as it asks to be.
    void expectWholeTag(const QString &tagKey, const QString &roomId) const
    {
        // The tag must be a descendant of the row, as mapTo() needs a parent to map to.
        const QWidget *tag = find(tagKey);
        const QWidget *row = find(u"conv-row-"_s + roomId);
        ASSERT_TRUE(tag != nullptr && row != nullptr);
        // Catches a tag squeezed by its layout. The next check catches the other case, a tag of
        // full height that sticks out of a row too short for it.
        EXPECT_GE(tag->height(), tag->sizeHint().height()) << tagKey.toStdString();
        // The tag's box is moved into the row's coordinates first, so the two can be compared
        // however deep the tag is nested.
        EXPECT_TRUE(row->rect().contains(QRect(tag->mapTo(row, QPoint()), tag->size())))
            << tagKey.toStdString() << " ends at " << tag->mapTo(row, QPoint(0, tag->height())).y() << " of "
            << row->height();
    }

    // Earlier on the fixture's current day: a row with this time shows the clock time, not "어제". A
    // room hidden as of this time stays hidden while its last message is no later.
    QDateTime m_noon = at(2026, 3, 7, 12, 0);
};

TEST_F(SocialTabBehaviour, SignedOutTheTabOnlyTellsWhatSigningInBringsAndAsksNothing)
{
    // Having no chat service is what the tab takes for signed out. It has to be cleared before
    // open(), which builds the tab.
    chat = nullptr;
    open();
    EXPECT_NE(m_window->findChild<PlaceholderScreen *>(), nullptr);
    EXPECT_EQ(m_window->findChild<SocialScreen *>(), nullptr);
}

TEST_F(SocialTabBehaviour, RoomsShowNameCountsMarksPreviewTimeAndUnreadBadge)
{
    Conversation nameless = dm(u"d2"_s, u""_s, at(2026, 3, 6, 21, 0), u"어제 고마웠어"_s, 100);
    // The unread counts stand on both sides of the badge's limit: 99 is written out, 100 becomes
    // "99+", and the 0 of d3 gives no badge.
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon, u"내일 봐"_s, 1),
                   group(u"g1"_s, u"산책 모임"_s, {u"도윤"_s, u"민수"_s, u"서연"_s}, at(2026, 3, 7, 9, 5), 99),
                   nameless, dm(u"d3"_s, u"카이"_s, at(2026, 3, 1, 8, 0))};
    // Without a last time the room counts as one with no message yet: it comes last, shows an
    // invitation in place of a preview, and has no time.
    chat->rooms[3].lastAt.reset();
    open();
    container().notifier(mutedChatsProvider).toggle(u"g1"_s);
    settle();

    EXPECT_EQ(rowOrder(), (QList<QString>{u"conv-d1"_s, u"conv-g1"_s, u"conv-d2"_s, u"conv-d3"_s}));
    const struct {
        QString room;
        QString unread; // "" for no badge
    } badges[] = {{u"d1"_s, u"1"_s}, {u"g1"_s, u"99"_s}, {u"d2"_s, u"99+"_s}, {u"d3"_s, u""_s}};
    for (const auto &badge : badges) {
        // Checks both directions at once: a badge where a text is expected and none where it is
        // empty.
        EXPECT_EQ(has(u"unread-"_s + badge.room), !badge.unread.isEmpty()) << badge.room.toStdString();
        if (!badge.unread.isEmpty()) {
            EXPECT_TRUE(find(u"unread-"_s + badge.room)->accessibleName().contains(badge.unread));
        }
    }
    // Three names were given to the group and the user counts too: 3 + 1 = 4.
    EXPECT_EQ(textOf(u"headcount-g1"_s), u"4"_s);
    EXPECT_TRUE(has(u"muted-g1"_s));
    EXPECT_FALSE(has(u"muted-d1"_s));
    EXPECT_EQ(textOf(u"preview-g1"_s), u"도윤: 좋아요"_s) << "a group names its last sender";
    EXPECT_EQ(textOf(u"preview-d3"_s), u"대화를 시작해 보세요"_s);
    EXPECT_EQ(textOf(u"time-d1"_s), u"오후 12:00"_s);
    EXPECT_EQ(textOf(u"time-d2"_s), u"어제"_s);
    EXPECT_FALSE(has(u"time-d3"_s));
    // An empty name must still leave the row something for a screen reader to say.
    EXPECT_EQ(find(u"conv-row-d2"_s)->accessibleName(), u"이름 없음"_s);
}

TEST_F(SocialTabBehaviour, TheSearchComesWithFiveVisibleRoomsAndFiltersOnTheTrimmedText)
{
    // The times lie a minute apart, which fixes the order of the rows.
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon), dm(u"d2"_s, u"민지"_s, m_noon.addSecs(-60)),
                   group(u"g1"_s, u"산책 모임"_s, {u"도윤"_s, u"민수"_s}, m_noon.addSecs(-120)),
                   dm(u"d3"_s, u"카이"_s, m_noon.addSecs(-180))};
    open();
    EXPECT_FALSE(has(u"social-search"_s)) << "four rooms";

    // The fake's list alone changes nothing on the screen; the provider has to be invalidated to
    // read it again.
    chat->rooms.append(dm(u"d4"_s, u"하준"_s, m_noon.addSecs(-240)));
    container().invalidate(conversationsProvider);
    settle();
    ASSERT_TRUE(has(u"social-search"_s));
    // Trimmed to "민", the text matches d2 by its name 민지 and g1 by its member 민수, though the
    // group's own name lacks it. 벤, 카이 and 하준 drop out.
    search(u" 민 "_s);
    EXPECT_EQ(rowOrder(), (QList<QString>{u"conv-d2"_s, u"conv-g1"_s})) << "a group by a member's nickname";
    search(u"없는 사람"_s);
    EXPECT_TRUE(has(u"social-no-match"_s));
    EXPECT_TRUE(rowOrder().isEmpty());

    // The last message of d4 is four minutes before noon, so hiding it as of noon holds. That
    // takes the visible rooms from five to four, below what the search needs.
    container().notifier(hiddenChatsProvider).hide(u"d4"_s, m_noon);
    settle();
    EXPECT_FALSE(has(u"social-search"_s)) << "hidden rooms do not count";
    // The field went away with "없는 사람" still in it. If that text went on filtering, the list would
    // be empty with no field left to clear.
    EXPECT_EQ(rowOrder().size(), 4) << "the text left in the field no longer filters";
}

TEST_F(SocialTabBehaviour, SwipingAOneToOneRoomAsksThenHidesItUntilANewMessage)
{
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon), group(u"g1"_s, u"산책 모임"_s, {u"도윤"_s, u"민수"_s}, m_noon)};
    open();

    swipeAway(u"d1"_s);
    ASSERT_TRUE(has(u"row-leave-dialog"_s));
    // Escape is the "no" of the dialog. The key is sent to the dialog itself and does not depend
    // on which widget has the focus.
    QTest::keyClick(find(u"row-leave-dialog"_s), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(has(u"conv-d1"_s)) << "no: the room stays";
    // The swipe had already moved the row out. Without the slide back, the room would still exist
    // but its row would stay out of sight.
    EXPECT_FALSE(find<DismissSwipe>(u"dismiss-d1"_s)->isOut()) << "and slides back";

    swipeAway(u"d1"_s);
    answer(u"row-leave-ok"_s);
    EXPECT_FALSE(has(u"conv-d1"_s)) << "hidden at once";
    EXPECT_TRUE(chat->leftGroups.isEmpty()) << "nothing goes to the backend";

    // A hidden room returns when its last message is later than the moment of hiding: 12:31 is
    // past it, while the 12:00 it had before was not.
    chat->rooms[0].lastAt = MicroDateTime(at(2026, 3, 7, 12, 31)); // hidden at 12:30, now
    container().invalidate(conversationsProvider);
    settle();
    EXPECT_TRUE(has(u"conv-d1"_s)) << "a later message brings it back";
}

TEST_F(SocialTabBehaviour, LeavingAGroupGoesThroughTheServiceAndAFailureKeepsTheRoom)
{
    chat->rooms = {group(u"g1"_s, u"산책 모임"_s, {u"도윤"_s, u"민수"_s}, m_noon)};
    // The fake turns down a leave for these ids and answers with its `refusal` text, which the
    // screen has to show as it is.
    chat->refusedLeaves = {u"g1"_s};
    open();

    rightClickRow(u"g1"_s);
    ASSERT_TRUE(has(u"row-leave"_s));
    answer(u"row-leave"_s);
    answer(u"row-leave-ok"_s);
    // The fake notes the call even when it refuses it, which is why the second, accepted leave
    // below makes the count 2.
    EXPECT_EQ(chat->leftGroups, QStringList{u"g1"_s});
    EXPECT_EQ(messageText(), chat->refusal);
    EXPECT_TRUE(has(u"conv-g1"_s));

    chat->refusedLeaves.clear();
    // Counted just before the second leave, so that earlier readings cannot satisfy the check. It
    // asks for more, not for exactly one more: how often the lists are read here is left open.
    const int fetches = chat->conversationFetches;
    // This time the swipe leads to the question that the menu led to above; both ways share the
    // "row-leave-ok" button.
    swipeAway(u"g1"_s);
    answer(u"row-leave-ok"_s);
    EXPECT_EQ(chat->leftGroups.size(), 2);
    EXPECT_GT(chat->conversationFetches, fetches) << "the lists are asked anew";
}

TEST_F(SocialTabBehaviour, TheRowMenuMutesAndUnmutes)
{
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon)};
    open();
    rightClickRow(u"d1"_s);
    // For a one-to-one room the entry speaks of clearing the conversation, in line with what it
    // does: the room is hidden and no group is left.
    EXPECT_EQ(textIn(u"row-leave"_s), u"대화 지우기"_s);
    answer(u"row-mute"_s);
    EXPECT_TRUE(has(u"muted-d1"_s));
    rightClickRow(u"d1"_s);
    // The menu is opened afresh to see its label follow the state: a muted room offers to turn
    // notifications on, and the same key then undoes the mute.
    EXPECT_EQ(textIn(u"row-mute"_s), u"알림 켜기"_s);
    answer(u"row-mute"_s);
    EXPECT_FALSE(has(u"muted-d1"_s));
}

TEST_F(SocialTabBehaviour, HoldingARowOpensOnlyItsMenu)
{
    // With two unread messages, an accidental opening of the room would have something to mark as
    // read.
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon, u"내일 봐"_s, 2)};
    open();
    QWidget *row = find(u"conv-row-d1"_s);
    ASSERT_NE(row, nullptr);
    // The hold is waited out in real time. The callback ignores the duration it is handed and
    // waits for the platform's press-and-hold interval plus 100 ms, which lets the hold take
    // effect before the button is let go.
    m_pointer.longPress(row, 10ms, [](std::chrono::milliseconds) {
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    });
    settle();
    EXPECT_TRUE(has(u"row-leave"_s)) << "the menu is open";
    EXPECT_TRUE(m_window->findChildren<ChatScreen *>().isEmpty()) << "and the room is not";
    EXPECT_TRUE(chat->readMarks.isEmpty()) << "nor marked read";

    answer(u"row-leave"_s);
    answer(u"row-leave-ok"_s);
    EXPECT_FALSE(has(u"conv-d1"_s)) << "\"대화 지우기\" hides a room that stayed closed";
    EXPECT_TRUE(m_window->findChildren<ChatScreen *>().isEmpty());
}

TEST_F(SocialTabBehaviour, ADoubleClickOpensTheRoomOnceAndClosingItAsksTheListsAgain)
{
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon)};
    open();
    QWidget *row = find(u"conv-row-d1"_s);
    // Both taps go to the same row with no settle() between them, so the second one comes while
    // the opening is still under way. A second chat screen would show up in the count below.
    m_pointer.tap(row);
    m_pointer.tap(row);
    settle();
    ASSERT_EQ(m_window->findChildren<ChatScreen *>().size(), 1);

    // Taken once the room is open, so the readings counted from here come from closing it.
    const int fetches = chat->conversationFetches;
    tap(u"chat-back"_s);
    EXPECT_TRUE(m_window->findChildren<ChatScreen *>().isEmpty());
    EXPECT_GT(chat->conversationFetches, fetches);
    // Whatever held back the second tap must let go when the room closes, or the row would stay
    // dead.
    tap(u"conv-row-d1"_s);
    EXPECT_EQ(m_window->findChildren<ChatScreen *>().size(), 1) << "the room opens again";
}

// The room is closed while its message is on its way, and the list read then still has the message
// before: once the message is stored the row follows it, without waiting for the next refresh.
TEST_F(SocialTabBehaviour, ARoomClosedMidSendShowsTheSentMessageInItsRow)
{
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon, u"내일 봐"_s)};
    open();
    tap(u"conv-row-d1"_s);
    auto *room = m_window->findChild<ChatScreen *>();
    ASSERT_NE(room, nullptr);
    // Holds the fake's answer to the send until the gate is resolved further down. It is set
    // before Return is pressed; otherwise the message would be stored at once.
    chat->sendGate = test::Pending<bool>();
    QPlainTextEdit *field = room->composer()->field();
    field->setFocus();
    field->insertPlainText(u"지금 갈게"_s);
    QTest::keyClick(field, Qt::Key_Return);
    tap(u"chat-back"_s);
    ASSERT_EQ(m_window->findChild<ChatScreen *>(), nullptr);
    EXPECT_EQ(textOf(u"preview-d1"_s), u"내일 봐"_s) << "read while the message was on its way";

    // The fake now has the sent message as the room's last one. The test does not invalidate the
    // provider here: the new reading has to be set off by the send coming to its end.
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon.addSecs(60), u"지금 갈게"_s)};
    chat->rooms[0].lastSenderId = u"me"_s;
    // std::exchange() empties the gate before the waiting send goes on, so the code that resumes
    // finds no gate to wait on.
    std::exchange(chat->sendGate, std::nullopt)->resolve(true);
    settle();
    EXPECT_EQ(textOf(u"preview-d1"_s), u"지금 갈게"_s);
}

TEST_F(SocialTabBehaviour, WithoutRoomsTheEmptyStateOffersFriendsOrTheWayToTheFriendsTab)
{
    open();
    ASSERT_TRUE(has(u"social-empty"_s));
    ASSERT_TRUE(has(u"empty-no-friends"_s));
    tap(u"empty-go-friends"_s);
    // The button leaves a request in the provider, and the test reads it there; the tabs
    // themselves are not part of this window.
    EXPECT_EQ(container().read(navTabRequestProvider), std::optional(NavTab::friends));

    // One accepted friend and one request still open. Read again while the empty state is showing,
    // they turn the way to the friends tab into a button for each friend, and ben alone gets one.
    friends->relations = {test::namedRelation(u"ben"_s, u"벤"_s), test::relation(u"dana"_s, FriendshipState::incoming)};
    container().invalidate(friendshipsProvider);
    settle();
    EXPECT_TRUE(has(u"talk-ben"_s));
    EXPECT_FALSE(has(u"talk-dana"_s)) << "a request is no friend yet";
    tap(u"talk-ben"_s);
    // The button asks for the room by the friend's id, not by a room id, as there is no room yet.
    EXPECT_EQ(chat->dmCalls, QStringList{u"ben"_s});
    ASSERT_EQ(m_window->findChildren<ChatScreen *>().size(), 1);
}

TEST_F(SocialTabBehaviour, TheWayToTheFriendsTabIsAPillOutlinedInTheAccent)
{
    open();
    QWidget *go = find(u"empty-go-friends"_s);
    ASSERT_NE(go, nullptr);
    EXPECT_GE(go->height(), 44);
    // One picture serves the comparisons, so the colours come from the same painting. Widget
    // positions are used as pixel positions, which fits a device pixel ratio of 1.
    const QImage shown = m_window->grab().toImage();
    const auto pixel = [&](const QWidget *widget, QPoint at) {
        return shown.pixelColor(widget->mapTo(m_window.get(), at));
    };
    const QColor card = pixel(find(u"empty-no-friends"_s), {find(u"empty-no-friends"_s)->width() / 2, 6});
    // The point lies a third of the height in from the left, at mid height: inside the rounded end
    // and before the middle, where the label is. Equality with the card's colour means nothing was
    // painted there.
    EXPECT_EQ(pixel(go, {go->height() / 3, go->height() / 2}), card) << "not filled: the card shows through";
    // The topmost pixels at mid width belong to the outline. A thin line may blend with the card
    // behind it, so its hue is compared, within 12 degrees, and not the exact colour.
    const QColor line = pixel(go, {go->width() / 2, 0});
    const QColor accent = themeOf(go)->velto.accent;
    EXPECT_LT(std::abs(line.hue() - accent.hue()), 12) << "the line is the accent";
    EXPECT_NE(line, card);
}

// With many friends the sheet stops at 70 % of the window, and the list scrolls to the last one.
TEST_F(SocialTabBehaviour, TheNewChatSheetTakesAtMostSeventyPercentOfTheWindow)
{
    // Makes the ids f0 to f17, named 친구 1 to 친구 18. The last one in the list is therefore
    // "pick-f17".
    for (int index = 0; index < 18; ++index)
        friends->relations.append(test::namedRelation(u"f%1"_s.arg(index), u"친구 %1"_s.arg(index + 1)));
    for (const QSize window : {QSize(400, 800), QSize(1280, 720)}) {
        open(window);
        tap(u"new-chat"_s);
        QWidget *sheet = find(u"new-chat-sheet"_s);
        ASSERT_NE(sheet, nullptr);
        // The key sits on the sheet's content, while the height is held by the frame around it.
        // The walk goes up to the nearest HandleDragSheet and ends in null if there is none.
        QWidget *frame = sheet->parentWidget();
        while (frame != nullptr && qobject_cast<HandleDragSheet *>(frame) == nullptr)
            frame = frame->parentWidget();
        ASSERT_NE(frame, nullptr);
        // For a window 800 high the frame may take up to 560 and must be over 400; for 720 it is
        // 504 and 360.
        EXPECT_LE(frame->height(), qRound(window.height() * 0.7)) << window.width();
        EXPECT_GT(frame->height(), window.height() / 2) << window.width() << ": it takes the room it may";
        auto *list = sheet->findChild<ScrollPane *>();
        ASSERT_NE(list, nullptr);
        // Unless the list is longer than its view, scrolling to the end would prove nothing.
        ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << window.width();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        settle();
        QWidget *last = find(u"pick-f17"_s);
        ASSERT_NE(last, nullptr);
        // The bottom edge of the last row, in the view's coordinates, must not lie below the view.
        EXPECT_LE(last->mapTo(list->viewport(), QPoint(0, last->height())).y(), list->viewport()->height())
            << window.width() << ": the last friend can be reached";
    }
}

TEST_F(SocialTabBehaviour, TheNewChatSheetOpensARoomWithTheFriendPicked)
{
    friends->relations = {test::namedRelation(u"ben"_s, u"벤"_s), test::namedRelation(u"cy"_s, u"시우"_s)};
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon)};
    open();
    tap(u"new-chat"_s);
    ASSERT_TRUE(has(u"new-chat-sheet"_s));
    // A tap on the friend is enough here. The sheet for a new group needs a confirming tap after
    // the picks.
    tap(u"pick-cy"_s);
    EXPECT_EQ(chat->dmCalls, QStringList{u"cy"_s});
    EXPECT_EQ(m_window->findChildren<ChatScreen *>().size(), 1);
}

TEST_F(SocialTabBehaviour, PlansOfVisibleRoomsShowAboveTheRoomsAndOpenTheirRoomOrTheWholeList)
{
    Conversation hidden = dm(u"d2"_s, u"카이"_s, m_noon.addSecs(-3600));
    chat->rooms = {group(u"g1"_s, u"산책 모임"_s, {u"도윤"_s, u"민수"_s}, m_noon), hidden};
    // The plans differ in id, room and day, so whether one shows can be put down to its room.
    const auto plan = [](const QString &id, const QString &roomId, int day) {
        return UpcomingPlan{.id = id,
                            .conversationId = roomId,
                            .senderId = u"u-도윤"_s,
                            .title = u"둘레길"_s,
                            .start = at(2026, 3, day, 9, 0),
                            .end = at(2026, 3, day, 12, 0)};
    };
    chat->plans = {plan(u"p1"_s, u"g1"_s, 8), plan(u"p2"_s, u"d2"_s, 9)};
    open();
    // The last message of d2 is from 11:00, an hour before the time of hiding, so the room stays
    // hidden and takes its plan along.
    container().notifier(hiddenChatsProvider).hide(u"d2"_s, m_noon);
    settle();
    EXPECT_TRUE(has(u"plan-card-p1"_s));
    EXPECT_FALSE(has(u"plan-card-p2"_s)) << "the plan of a hidden room";
    EXPECT_TRUE(has(u"tag-plan-g1"_s));

    tap(u"plan-card-p1"_s);
    auto *room = m_window->findChild<ChatScreen *>();
    ASSERT_NE(room, nullptr);
    tap(u"chat-back"_s);

    // The second way to a room: from the full list of plans. The list stays open beneath the room,
    // and going back must end there, not at the tab.
    tap(u"plans-all"_s);
    ASSERT_TRUE(has(u"plan-row-p1"_s));
    tap(u"plan-row-p1"_s);
    EXPECT_EQ(m_window->findChildren<ChatScreen *>().size(), 1) << "the room opens over the list";
    tap(u"chat-back"_s);
    EXPECT_TRUE(has(u"plan-row-p1"_s)) << "back to the list";

    // The room is both hidden and gone from the service, either of which takes its plan out of the
    // tab. The open list must not follow, or a row could vanish while it is being read.
    container().notifier(hiddenChatsProvider).hide(u"g1"_s, m_noon);
    chat->rooms.clear();
    container().invalidate(conversationsProvider);
    settle();
    EXPECT_TRUE(has(u"plan-row-p1"_s)) << "the list keeps what it was opened with";
}

TEST_F(SocialTabBehaviour, ANewGroupWithoutANameOpensTitledByItsMembersInPickOrder)
{
    // The friends come as ben, cy, dan but are picked as cy, then ben. An order taken from the
    // list would therefore differ from the expected one.
    friends->relations = {test::namedRelation(u"ben"_s, u"벤"_s), test::namedRelation(u"cy"_s, u"시우"_s),
                          test::namedRelation(u"dan"_s, u"단"_s)};
    open();
    tap(u"new-group-button"_s);
    tap(u"group-pick-cy"_s);
    tap(u"group-pick-ben"_s);
    tap(u"group-pick-confirm"_s);
    ASSERT_EQ(chat->groupCalls.size(), 1);
    EXPECT_EQ(chat->groupCalls.front().first, (QStringList{u"cy"_s, u"ben"_s})) << "in pick order";
    // A name left blank is passed on as no name at all, not as an empty string.
    EXPECT_EQ(chat->groupCalls.front().second, std::nullopt);
    auto *room = m_window->findChild<ChatScreen *>();
    ASSERT_NE(room, nullptr);
    // The expected title comes from autoGroupName() itself, so this checks which nicknames go in
    // and in what order, and leaves the wording to that function.
    EXPECT_EQ(find(u"chat-title"_s)->findChildren<TextView *>().front()->text(), autoGroupName({u"시우"_s, u"벤"_s}));
}

TEST_F(SocialTabBehaviour, TheListsAreAskedOnEnteringEveryFifteenSecondsAndOnAPull)
{
    chat->rooms = {dm(u"d1"_s, u"벤"_s, m_noon)};
    open();
    // Entering may read the list more than once, so the count is taken as a base and the steps
    // below are measured from it.
    const int entered = chat->conversationFetches;
    EXPECT_GE(entered, 1);
    // Moves the clock by exactly one interval, which must give one more reading, no more.
    advance(SocialScreen::refreshEvery);
    EXPECT_EQ(chat->conversationFetches, entered + 1);

    auto *screen = m_window->findChild<SocialScreen *>();
    // Emits the signal of a finished pull directly, with no drag, so the test covers what the
    // screen does with it and not the gesture.
    Q_EMIT screen->pull()->pulled();
    settle();
    EXPECT_EQ(chat->conversationFetches, entered + 2);
    // The refreshing state has to end with the reading, or the indicator would go on turning.
    EXPECT_FALSE(screen->pull()->isRefreshing());
}

// The room list comes back while a room covers it (the room's messages were read): the row made
// again then shows its plan's tag whole once the room closes.
TEST_F(SocialTabBehaviour, ARowMadeAgainUnderAnOpenRoomShowsItsPlanTagWhole)
{
    chat->rooms = {group(u"g1"_s, u"산책 모임"_s, {u"도윤"_s, u"민수"_s}, m_noon, 2)};
    chat->plans = {UpcomingPlan{.id = u"p1"_s,
                                .conversationId = u"g1"_s,
                                .senderId = u"u-도윤"_s,
                                .title = u"둘레길"_s,
                                .start = at(2026, 3, 8, 9, 0),
                                .end = at(2026, 3, 8, 12, 0)}};
    open(kNarrowWindow);
    expectWholeTag(u"tag-plan-g1"_s, u"g1"_s);
    // A QPointer turns null when its widget is destroyed. That is how the test tells, further
    // down, that the row was replaced and not merely updated.
    const QPointer<QWidget> before = find(u"conv-g1"_s);
    tap(u"conv-row-g1"_s);
    ASSERT_NE(m_window->findChild<ChatScreen *>(), nullptr);
    // A changed unread count gives the row something new to show, and settle() runs while the chat
    // still covers the list. The new row is thus laid out without being seen.
    chat->rooms[0].unread = 0;
    container().invalidate(conversationsProvider);
    settle();
    tap(u"chat-back"_s);
    ASSERT_TRUE(before.isNull()) << "made again";
    expectWholeTag(u"tag-plan-g1"_s, u"g1"_s);
}

// A friend's running entry comes in after the row stands, shown or under a room opened over the
// list: the row grows to take its tag.
TEST_F(SocialTabBehaviour, ARunningTagThatComesLaterShowsWhole)
{
    // Runs the same arrival twice: with the list in view, then with a room open over it.
    for (const bool underRoom : {false, true}) {
        chat->rooms = {dm(u"d1"_s, u"하은"_s, m_noon)};
        Event walk = test::sharedEntry(u"점심 산책"_s, at(2026, 3, 7, 12, 0), 60, EventVisibility::everyone);
        // Started at 12:05 and not ended, the entry counts as running, which is what the tag tells
        // of.
        walk.startedAt = at(2026, 3, 7, 12, 5);
        friends->events[u"u-d1"_s] = QList<Event>{walk};
        // Keeps the friends' entries from arriving, so the row is first laid out without the tag.
        // A new gate is needed in each round because the last one was resolved.
        friends->hold = test::Pending<bool>();
        open(kNarrowWindow);
        ASSERT_FALSE(has(u"tag-running-d1"_s));
        if (underRoom)
            tap(u"conv-row-d1"_s);
        friends->hold->resolve(true);
        settle();
        if (underRoom)
            tap(u"chat-back"_s);
        ASSERT_TRUE(has(u"tag-running-d1"_s)) << underRoom;
        expectWholeTag(u"tag-running-d1"_s, u"d1"_s);
    }
}

} // namespace
} // namespace velto
