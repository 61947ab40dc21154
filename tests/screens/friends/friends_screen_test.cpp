/*
 * Drives the friends tab with taps, keys, pointer and wheel, then checks both what the widgets
 * show and what the fake services recorded. A test sets the fixture's service and profile first
 * and then calls open(), which builds the container from them and shows the tab. Widgets are found
 * by string keys; a row's key ends in the relation's id, which is "f" plus the user's id, as in
 * "friend-fben". The holds keep a fake call unanswered so that the busy state can be examined, and
 * counters are compared with their value after open() so that what opening asked is left out.
 */
#include "friends_screen_fixture.h"
#include "screens/friends/friends_screen.h"
#include "screens/placeholder/placeholder_screen.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/pressable.h"
#include "widgets/gestures/pull_to_refresh.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_anchor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::relation;

// textOf() and type() use the widget they find without a null check, so call them only for keys
// that are on the screen at that moment.
class FriendsScreenBehaviour : public test::FriendsScreenTest
{
protected:
    [[nodiscard]] QString textOf(const QString &key) const { return find<TextView>(key)->text(); }
    [[nodiscard]] QLineEdit *codeInput() const { return find<QLineEdit>(u"friend-code-input"_s); }
    // Types at the cursor and clears nothing, so a caller that wants a fresh code must empty the
    // field first. The closing settle() lets the screen react before the next check.
    void type(const QString &code)
    {
        codeInput()->setFocus();
        QTest::keyClicks(codeInput(), code);
        settle();
    }
};

TEST_F(FriendsScreenBehaviour, SignedOutTheTabOnlyTellsWhatSigningInBrings)
{
    // The override in open() hands out this member, so a null service is what the tab takes for
    // signed out. It has to be emptied before open().
    service = nullptr;
    open();
    EXPECT_NE(m_window->findChild<PlaceholderScreen *>(), nullptr);
    EXPECT_EQ(m_window->findChild<FriendsScreen *>(), nullptr);
}

TEST_F(FriendsScreenBehaviour, RequestsAndFriendsStandInTheirSectionsInTheServicesOrder)
{
    Friendship asking = relation(u"dana"_s, FriendshipState::incoming);
    asking.friendCode = u"TOVAK-DA00"_s;
    // The request dates from 11:00 and the fixture's clock stands at 12:30, so 90 minutes have
    // passed. The card is expected to count whole hours, which gives one hour.
    asking.createdAt = at(2026, 3, 7, 11, 0);
    Friendship sent = relation(u"eli"_s, FriendshipState::outgoing);
    // Without a nickname a request shows its code, while a friend, like "fay" below, shows "이름 없음"
    // instead.
    sent.nickname.clear();
    sent.friendCode = u"TOVAK-EL00"_s;
    Friendship nameless = relation(u"fay"_s);
    nameless.nickname.clear();
    // "ben" and "fay" are the two friends the count speaks of; the incoming and the outgoing
    // request between them do not add to it.
    service->relations = {relation(u"ben"_s), asking, sent, nameless};
    open();

    EXPECT_EQ(textOf(u"friends-count"_s), u"친구 2명"_s);
    EXPECT_TRUE(has(u"my-code-card"_s));
    // back() and front() below depend on the order in which findChildren() lists the text views,
    // so a text added to the card or the row can change which one is checked.
    const QList<TextView *> incoming = find(u"incoming-fdana"_s)->findChildren<TextView *>();
    EXPECT_EQ(incoming.back()->text(), u"TOVAK-DA00 · 1시간 전"_s);
    const QList<TextView *> outgoing = find(u"outgoing-feli"_s)->findChildren<TextView *>();
    EXPECT_EQ(outgoing.front()->text(), u"TOVAK-EL00"_s) << "no nickname: the code";
    EXPECT_TRUE(has(u"friend-fben"_s));
    EXPECT_EQ(find(u"friend-ffay"_s)->findChildren<TextView *>().front()->text(), u"이름 없음"_s);
    // Both positions are mapped to the window, so they can be compared whatever the direct parent
    // of each row is.
    EXPECT_LT(find(u"friend-fben"_s)->mapTo(m_window.get(), QPoint()).y(),
              find(u"friend-ffay"_s)->mapTo(m_window.get(), QPoint()).y());
    EXPECT_TRUE(has(u"friends-edit"_s));
}

TEST_F(FriendsScreenBehaviour, OnlyRequestsGiveACountOfNoFriendsWithoutEditAndTheInviteFollowsTheProfile)
{
    // An incoming request is not yet a friend: the count stays at 0, the empty card appears and
    // there is nothing to edit.
    service->relations = {relation(u"dana"_s, FriendshipState::incoming)};
    // Set before open(), which passes the profile into the container. With no code known yet, the
    // code card, its tour anchor and the invite button must all be absent.
    profile = state::AsyncValue<std::optional<Profile>>::loading();
    open();
    EXPECT_EQ(textOf(u"friends-count"_s), u"친구 0명"_s);
    EXPECT_FALSE(has(u"friends-edit"_s));
    EXPECT_TRUE(has(u"friends-empty"_s));
    EXPECT_FALSE(has(u"empty-invite"_s)) << "the profile is still loading";
    EXPECT_FALSE(has(u"my-code-card"_s));
    EXPECT_FALSE(has(u"friends.code"_s)) << "no card, no anchor for the tour";
}

TEST_F(FriendsScreenBehaviour, TheTourAnchorsWrapTheCodeCardTheAddCardAndTheList)
{
    service->relations = {relation(u"ben"_s)};
    open();
    // The anchor with that name, which must be the only one and shown.
    const auto anchor = [this](const QString &name) -> const TourAnchor * {
        // EXPECT is used because a fatal assertion needs a function that returns void. The caller
        // therefore asserts on the returned pointer before using it.
        const auto *found = find<TourAnchor>(name);
        EXPECT_TRUE(found != nullptr && found->isVisibleTo(m_window.get())) << name.toStdString();
        return found;
    };
    const TourAnchor *code = anchor(u"friends.code"_s);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->child(), find(u"my-code-card"_s));
    const TourAnchor *add = anchor(u"friends.add"_s);
    ASSERT_NE(add, nullptr);
    // The add card is recognised by what it holds: one child of the anchor must contain both the
    // button and the code field.
    EXPECT_TRUE(add->child()->isAncestorOf(find(u"friend-add"_s)));
    EXPECT_TRUE(add->child()->isAncestorOf(find(u"friend-code-input"_s)));
    const TourAnchor *list = anchor(u"friends.list"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->child()->isAncestorOf(find(u"friend-fben"_s))) << "the card of friends";

    // With the last friend gone, the same anchor name must wrap the empty card, so the anchor is
    // looked up again after the refresh.
    service->relations.clear();
    tap(u"friends-refresh"_s);
    list = anchor(u"friends.list"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->child(), find(u"friends-empty"_s)) << "no friend: the empty card";
}

TEST_F(FriendsScreenBehaviour, EachFriendShowsTodaysStatusOrTheCodeWhileItIsNotKnown)
{
    // Planned for 12:00 to 13:00 and started at 12:05, so at the fixture's 12:30 this entry is
    // under way.
    Event swimming = test::sharedEntry(u"수영"_s, at(2026, 3, 7, 12), 60, EventVisibility::everyone);
    swimming.startedAt = at(2026, 3, 7, 12, 5);
    struct Case {
        QString id;
        QList<Event> today;
        bool fails;
        QString text;
        bool dot;
    };
    // The "busy" entry runs from 15:00 to 16:00 and has not begun at 12:30, yet the row already
    // gives its end, 4 in the afternoon. "down" has a failing fetch, so its row shows the code and
    // no dot.
    const Case cases[] = {
        {u"run"_s, {swimming}, false, u"수영 하는 중"_s, true},
        {u"busy"_s,
         {test::sharedEntry(u"회의"_s, at(2026, 3, 7, 15), 60, EventVisibility::everyone)},
         false,
         u"오후 4시까지 바쁨"_s,
         true},
        {u"free"_s, {}, false, u"오늘 비어 있어요"_s, true},
        {u"down"_s, {}, true, u"TOVAK-DOWN"_s, false},
    };
    for (const Case &c : cases) {
        Friendship friendOf = relation(c.id);
        friendOf.friendCode = u"TOVAK-"_s + c.id.toUpper();
        service->relations.append(friendOf);
        // Events and failures are stored under the user's id, whereas the widget keys checked
        // below carry the relation's id with its leading "f".
        service->events.insert(c.id, c.today);
        if (c.fails)
            service->failing.insert(c.id);
    }
    open();
    for (const Case &c : cases) {
        EXPECT_EQ(textOf(u"status-text-f"_s + c.id), c.text) << c.id.toStdString();
        EXPECT_EQ(find(u"status-dot-f"_s + c.id)->isVisibleTo(m_window.get()), c.dot) << c.id.toStdString();
    }
    // Each friend's day is one fetch of its own each time the relations are asked.
    EXPECT_EQ(service->friendsAsked().count(u"busy"_s), service->listQuestions);
}

TEST_F(FriendsScreenBehaviour, AddingSendsTheWholeCodeAndAnswersUnderTheField)
{
    open();
    type(u"ab1"_s);
    EXPECT_FALSE(find(u"friend-add"_s)->isEnabled());
    // Return goes straight to the field, so a disabled button alone would not prove that a short
    // code stays unsent.
    QTest::keyClick(codeInput(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(service->codesRequested.isEmpty()) << "three characters send nothing";

    struct Case {
        FriendRequestResult answer;
        QString message;
        bool error;
    };
    // The error flag decides two things: an error is shown in the accent colour and leaves the
    // code in the field to be corrected, while a success is shown in the positive colour and
    // empties the field.
    const Case cases[] = {
        {FriendRequestResult::notFound, u"이 코드의 친구를 찾지 못했어요. 코드를 다시 확인해 주세요"_s, true},
        {FriendRequestResult::alreadyFriends, u"이미 친구예요"_s, true},
        {FriendRequestResult::self, u"내 코드는 친구로 추가할 수 없어요"_s, true},
        {FriendRequestResult::limit, u"친구는 최대 100명까지 만들 수 있어요"_s, true},
        {FriendRequestResult::alreadyRequested, u"이미 신청을 보냈어요. 수락을 기다리고 있어요"_s, true},
        {FriendRequestResult::requested, u"친구 신청을 보냈어요"_s, false},
        {FriendRequestResult::accepted, u"친구가 되었어요"_s, false},
    };
    for (const Case &c : cases) {
        service->requestAnswer = c.answer;
        // After an error the field still holds AB12, and typing would add to it.
        codeInput()->clear();
        type(u"ab12"_s);
        ASSERT_TRUE(find(u"friend-add"_s)->isEnabled());
        const int lists = service->listQuestions;
        const qsizetype sent = service->codesRequested.size();
        tap(u"friend-add"_s);
        // Fatal, because back() on an empty list is undefined. The typed "ab12" must reach the
        // service in capitals and with its prefix, as TOVAK-AB12.
        ASSERT_EQ(service->codesRequested.size(), sent + 1) << c.message.toStdString();
        EXPECT_EQ(service->codesRequested.back(), u"TOVAK-AB12"_s);
        const auto *message = find<TextView>(u"friend-add-message"_s);
        EXPECT_EQ(message->text(), c.message);
        EXPECT_EQ(message->look().color,
                  c.error ? ThemeColor(&VeltoColors::accent) : ThemeColor(&VeltoColors::positive));
        EXPECT_EQ(codeInput()->text(), c.error ? u"AB12"_s : QString()) << c.message.toStdString();
        // This holds for the error answers too: each answer leads to exactly one new fetch of the
        // list.
        EXPECT_EQ(service->listQuestions, lists + 1) << "the relations are asked anew";
    }
    type(u"x"_s);
    EXPECT_FALSE(has(u"friend-add-message"_s)) << "typing takes the answer away";
}

TEST_F(FriendsScreenBehaviour, AFailedRequestOnlyShowsItsMessageAndKeepsTheEarlierAnswer)
{
    open();
    service->requestAnswer = FriendRequestResult::notFound;
    type(u"ab12"_s);
    tap(u"friend-add"_s);
    // With a refusal set, the second request fails outright instead of bringing an answer. Its
    // text goes to the passing message, and the line under the field stays as the first request
    // left it.
    service->writeRefusal = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;
    tap(u"friend-add"_s);
    EXPECT_EQ(m_messages->currentText(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    EXPECT_EQ(textOf(u"friend-add-message"_s), u"이 코드의 친구를 찾지 못했어요. 코드를 다시 확인해 주세요"_s);
    EXPECT_EQ(codeInput()->text(), u"AB12"_s);
    EXPECT_TRUE(find(u"friend-add"_s)->isEnabled()) << "no longer busy";
}

TEST_F(FriendsScreenBehaviour, AnsweringOneRequestHoldsEveryOtherButtonUntilItEnds)
{
    service->relations = {relation(u"dana"_s, FriendshipState::incoming), relation(u"eli"_s, FriendshipState::incoming),
                          relation(u"fay"_s, FriendshipState::outgoing)};
    // Filled before the tap, so the accept stays unanswered and the screen stays busy until
    // resolve() is called.
    service->writeHold.emplace();
    open();
    const int lists = service->listQuestions;
    tap(u"accept-fdana"_s);
    EXPECT_EQ(service->responses, (QList<std::pair<QString, bool>>{{u"fdana"_s, true}}));
    // One write holds the whole tab: the other rows' buttons, the add button and the code field
    // all wait for it.
    for (const QString &key : {u"accept-feli"_s, u"reject-feli"_s, u"cancel-ffay"_s, u"friend-add"_s})
        EXPECT_FALSE(find(key)->isEnabled()) << key.toStdString();
    EXPECT_FALSE(codeInput()->isEnabled());
    tap(u"reject-feli"_s);
    EXPECT_EQ(service->responses.size(), 1) << "a second tap while busy does nothing";

    service->writeHold->resolve(true);
    // Emptied once the waiting accept is resolved, so that the reject and the cancel below are not
    // held as well.
    service->writeHold.reset();
    settle();
    EXPECT_EQ(service->listQuestions, lists + 1);
    EXPECT_TRUE(find(u"reject-feli"_s)->isEnabled());
    tap(u"reject-feli"_s);
    tap(u"cancel-ffay"_s);
    EXPECT_EQ(service->responses.back(), (std::pair<QString, bool>{u"feli"_s, false}));
    // Cancelling a sent request is recorded as a removal of the relation, not as a response to it.
    EXPECT_EQ(service->removals, QStringList{u"ffay"_s});
}

TEST_F(FriendsScreenBehaviour, AWriteUnderWayKeepsEveryRowAndThePointersAndTheKeyboardsPlaceOnThem)
{
    service->relations = {relation(u"dana"_s, FriendshipState::incoming), relation(u"fay"_s, FriendshipState::outgoing),
                          relation(u"ben"_s), relation(u"cy"_s)};
    service->writeHold.emplace();
    open();
    // Qt gives keyboard focus only to widgets of the active window, so hasFocus() below would be
    // false without this wait.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    const QStringList rows{u"incoming-fdana"_s, u"outgoing-ffay"_s, u"friend-fben"_s, u"friend-fcy"_s};
    // A QPointer becomes null when its widget is destroyed, so a row that was rebuilt fails the
    // comparison without a dangling pointer being read.
    QHash<QString, QPointer<QWidget>> shown;
    for (const QString &key : rows)
        shown.insert(key, find(key));
    const QPointer<Pressable> focused = find<Pressable>(u"friend-row-fcy"_s);
    const QPointer<Pressable> hovered = find<Pressable>(u"friend-row-fben"_s);
    focused->setFocus(Qt::TabFocusReason);
    m_pointer.hover(hovered);
    // A failed ASSERT in here leaves only the lambda, and the test then goes on after the call.
    const auto everyRowStays = [&](const char *when) {
        for (const QString &key : rows)
            EXPECT_EQ(find(key), shown.value(key).data()) << key.toStdString() << " " << when;
        ASSERT_FALSE(focused.isNull());
        ASSERT_FALSE(hovered.isNull());
        EXPECT_TRUE(focused->hasFocus()) << when;
        EXPECT_TRUE(showsFocusRing(*focused)) << when;
        EXPECT_TRUE(hovered->isHovered()) << when;
    };

    // The fake records this removal but still lists "fay" afterwards, so all four rows must be the
    // same widgets after the new fetch, not equal copies.
    tap(u"cancel-ffay"_s);
    ASSERT_FALSE(find(u"accept-fdana"_s)->isEnabled()) << "busy";
    everyRowStays("while busy");

    service->writeHold->resolve(true);
    service->writeHold.reset();
    settle();
    ASSERT_TRUE(find(u"accept-fdana"_s)->isEnabled()) << "no longer busy";
    everyRowStays("after the write and the list fetched anew");
}

TEST_F(FriendsScreenBehaviour, EndingAFriendshipAsksFirstFromTheListAndFromTheSheet)
{
    service->relations = {relation(u"ben"_s)};
    open();
    tap(u"friends-edit"_s);
    EXPECT_EQ(find<QAbstractButton>(u"friends-edit"_s)->text(), u"완료"_s);
    tap(u"friend-row-fben"_s);
    EXPECT_FALSE(has(u"friend-sheet"_s)) << "editing: the row opens nothing";
    tap(u"remove-fben"_s);
    EXPECT_TRUE(has(u"confirm-remove"_s));
    EXPECT_TRUE(service->removals.isEmpty());
    tap(u"confirm-remove"_s);
    EXPECT_EQ(service->removals, QStringList{u"fben"_s});

    // Ends editing, so that a tap on the row opens the sheet again. The fake still lists "ben"
    // after the removal, which keeps the row there for this second way.
    tap(u"friends-edit"_s);
    tap(u"friend-row-fben"_s);
    ASSERT_TRUE(has(u"friend-sheet"_s));
    tap(u"friend-sheet-remove"_s);
    EXPECT_TRUE(has(u"confirm-remove"_s));
    EXPECT_EQ(service->removals.size(), 1);
}

TEST_F(FriendsScreenBehaviour, TheSheetsMessageActionOpensTheRoomAndBlockAsksThenBlocks)
{
    service->relations = {relation(u"ben"_s)};
    open();
    tap(u"friend-row-fben"_s);
    tap(u"friend-sheet-message"_s);
    // Messages and blocks name the user, "ben", while removals above name the relation, "fben".
    EXPECT_EQ(chat->dmCalls, QStringList{u"ben"_s});
    ASSERT_TRUE(has(u"chat-screen"_s)) << "the room opens as a page of the tab";
    tap(u"chat-back"_s);
    EXPECT_FALSE(has(u"chat-screen"_s));

    chat->refusedDms.insert(u"ben"_s);
    tap(u"friend-row-fben"_s);
    tap(u"friend-sheet-message"_s);
    EXPECT_EQ(m_messages->currentText(), chat->refusal);

    tap(u"friend-row-fben"_s);
    tap(u"friend-sheet-block"_s);
    EXPECT_TRUE(has(u"block-dialog"_s));
    tap(u"block-confirm"_s);
    EXPECT_EQ(safety->blockCalls, QStringList{u"ben"_s});
    EXPECT_EQ(m_messages->currentText(), u"차단했어요"_s);
}

TEST_F(FriendsScreenBehaviour, RefreshingFromTheBarOrByPullingAsksTheRelationsAndStatusesAnew)
{
    service->relations = {relation(u"ben"_s)};
    open();
    const int lists = service->listQuestions;
    const qsizetype statuses = service->eventQuestions.size();

    service->listHold.emplace();
    tap(u"friends-refresh"_s);
    EXPECT_EQ(service->listQuestions, lists + 1);
    // Counted while the list is still held, so the one friend's status is asked without waiting
    // for the new relations.
    EXPECT_EQ(service->eventQuestions.size(), statuses + 1);
    EXPECT_TRUE(find(u"friends-refresh"_s)->isHidden()) << "replaced by its circle until the relations are in";
    service->listHold->resolve(true);
    service->listHold.reset();
    settle();
    EXPECT_FALSE(find(u"friends-refresh"_s)->isHidden());

    // The short list is pulled down by the mouse, and by the wheel at its top.
    auto *screen = m_window->findChild<FriendsScreen *>();
    // Qt itself gives the viewport of a scroll area this object name.
    QWidget *list = screen->pull()->parent()->findChild<QWidget *>(u"qt_scrollarea_viewport"_s);
    ASSERT_NE(list, nullptr);
    // The pointer goes from 200 px to 80 px above the lower edge, a pull of 120 px, which must
    // cause one fetch.
    m_pointer.drag(list, QPoint(list->width() / 2, list->height() - 200),
                   QPoint(list->width() / 2, list->height() - 80), std::chrono::milliseconds(300));
    settle();
    EXPECT_EQ(service->listQuestions, lists + 2);
    m_pointer.turnWheel(list, 3, QPoint(list->width() / 2, list->height() - 10));
    settle();
    EXPECT_EQ(service->listQuestions, lists + 3);
}

TEST_F(FriendsScreenBehaviour, CopyAndShareTheCodeWithTheirMessages)
{
    open();
    tap(u"copy-my-code"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"TOVAK-ME00"_s);
    EXPECT_EQ(m_messages->currentText(), u"친구 코드를 복사했어요"_s);
    tap(u"share-my-code"_s);
    ASSERT_EQ(sharer->shared.size(), 1);
    // Only the end of the invitation is fixed here, so its wording can change as long as the code
    // comes last.
    EXPECT_TRUE(sharer->shared[0].endsWith(u"TOVAK-ME00"_s));
    // No share sheet on this desktop: the button says where the invitation went.
    EXPECT_EQ(m_messages->currentText(), u"초대 메시지를 복사했어요. 친구에게 붙여 넣어 보내 주세요"_s);
    sharer->refuse = true;
    tap(u"share-my-code"_s);
    EXPECT_EQ(m_messages->currentText(), u"공유하지 못했어요. 다시 시도해 주세요"_s);
}

TEST_F(FriendsScreenBehaviour, AFailedFirstLoadSaysSoAndKeepsTheCards)
{
    // Only the list of relations fails. The code card comes from the profile and the add card
    // needs no list, so both stay usable.
    service->listFails = true;
    open();
    EXPECT_TRUE(has(u"friends-error"_s));
    EXPECT_TRUE(has(u"my-code-card"_s));
    EXPECT_TRUE(has(u"friend-add"_s));
}

} // namespace
} // namespace velto
