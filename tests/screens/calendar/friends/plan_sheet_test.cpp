/*
 * Checks the sheet that proposes a plan for a free day: the suggested time, the time cards, the
 * choice of friends or a group, and sending with its failures and retries. The fixture shows a
 * page over a fake chat service, and open starts the sheet for one fixed date and returns its
 * awaited result. Tests then tap by key and compare the sheet's state with what the fake recorded.
 * The awaited value is the number of places reached; it stays open after a failure and ends
 * without a number when the sheet is dismissed.
 */
#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/friends/plan_sheet.h"
#include "screens/calendar/sheets/time_card.h"
#include "screens/calendar/sheets/time_card_box.h"
#include "screens/calendar/sheets/time_sheet.h"
#include "support/chat_fakes.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/field_underline.h"
#include "widgets/frame/page.h"
#include "widgets/frame/state_scope.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/text_view.h"
#include "widgets/time/time_wheels.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::relation;

class PlanSheetTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        // The fake is handed over as the plain service type, while the test keeps its own pointer
        // for setting refusals and reading calls.
        makeContainer({state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(chat)),
                       state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data({}))});
        showPage();
        setStateScope(m_window.get(), container());
    }

    // The date is fixed, so tests can name exact times. Settling here means the sheet can be
    // searched as soon as this returns.
    [[nodiscard]] test::Awaited<int> open(const FreeDay &free, const QList<Friendship> &friends)
    {
        test::Awaited<int> sent(showPlanSheet(m_page, container(), QDate(2026, 3, 14), free, friends));
        settle();
        return sent;
    }

    [[nodiscard]] PlanSheet *sheet() const { return m_window->findChild<PlanSheet *>(); }
    // What a time card of the plan says aloud, and its note.
    [[nodiscard]] QString card(const QString &key) const
    {
        const TimeCardBox *box = find<TimeCard>(key)->box();
        // The note is optional; when there is one it follows a bar, so a single comparison covers
        // both, as in 오전 12시 0분|다음 날.
        return box->accessibleName() + (box->note() ? u'|' + *box->note() : QString());
    }

    // Taps a time card of the plan; the time sheet it opened.
    [[nodiscard]] TimeSheet *openTimeSheet(const QString &key)
    {
        tap(key);
        // Null when no time sheet opened, so callers assert before using it.
        return m_window->findChild<TimeSheet *>();
    }

    // True confirms and false cancels, both through the header's buttons, so the plan's own
    // handling of the result runs.
    void closeTimeSheet(TimeSheet *timeSheet, bool done)
    {
        if (done)
            timeSheet->header()->confirmButton()->click();
        else
            timeSheet->header()->cancelButton()->click();
        settle();
    }

    std::shared_ptr<test::FakeChatService> chat = std::make_shared<test::FakeChatService>();
    const QList<Friendship> m_three{relation(u"ben"_s), relation(u"cara"_s), relation(u"dan"_s)};
};

TEST_F(PlanSheetTest, TheTimeStartsNearSevenAndTheWholeDayEndsTheNextDay)
{
    // The gap ends at 20:00 but the plan keeps two hours, 19:00 to 21:00. It runs one hour over,
    // which is shown as a notice and not corrected.
    const test::Awaited<int> sent = open(FreeDay{{{17 * 60, 20 * 60}}}, m_three);
    EXPECT_EQ(card(u"plan-start"_s), u"시작 시간 오후 7시 0분"_s);
    EXPECT_EQ(card(u"plan-end"_s), u"끝 시간 오후 9시 0분"_s);
    EXPECT_TRUE(has(u"plan-outside"_s)) << "the gap ends at eight";
    EXPECT_EQ(find<TextView>(u"plan-free-summary"_s)->text(), u"오후 5시 ~ 오후 8시 함께 비어요"_s);

    tap(u"plan-duration-1440"_s);
    // A whole day is 0 to 1440. The end is not turned back to 0, which would make the plan empty;
    // the card reads it as midnight with the note for the next day.
    EXPECT_EQ(sheet()->time(), (PlanTime{0, 1440}));
    EXPECT_EQ(card(u"plan-end"_s), u"끝 시간 오전 12시 0분|다음 날"_s);
    EXPECT_NE(find(u"time-card-끝-off"_s), nullptr) << "the plan's cards are never shown selected";
}

// A title as large as the sheet's other headings, over a line that shows where the typing goes.
TEST_F(PlanSheetTest, TheTitleFieldIsLargeAndUnderlinedInAccentWhileFocused)
{
    const test::Awaited<int> sent = open(FreeDay{{{17 * 60, 20 * 60}}}, m_three);
    auto *title = find<QLineEdit>(u"plan-title"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font().pixelSize(), 22);
    auto *line = sheet()->findChild<FieldUnderline *>();
    ASSERT_NE(line, nullptr);
    EXPECT_GE(line->geometry().top(), title->geometry().bottom()) << "under the field";
    // Grabs the line anew at each call and reads its top pixel at mid-width, so the colour is the
    // one drawn at that moment.
    const auto colour = [line] { return line->grab().toImage().pixelColor(line->width() / 2, 0); };
    const AppTheme &theme = *themeOf(line);
    // Taken before the field gets the focus, both to differ from the accent and to compare with
    // once the focus has gone.
    const QColor resting = colour();
    EXPECT_NE(resting.rgb(), theme.velto.accent.rgb());
    title->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(colour().rgb(), theme.velto.accent.rgb());
    title->clearFocus();
    settle();
    EXPECT_EQ(colour(), resting);
}

TEST_F(PlanSheetTest, TheTimeCardsOpenTheTimeSheetOnThePlanTime)
{
    const test::Awaited<int> sent = open(FreeDay{{{17 * 60, 20 * 60}}}, m_three);
    const QDateTime day(QDate(2026, 3, 14), QTime(0, 0));

    TimeSheet *timeSheet = openTimeSheet(u"plan-start"_s);
    ASSERT_NE(timeSheet, nullptr);
    // The sheet works with minutes of the day, the time sheet with dates and times: minute 1140
    // becomes 19:00 on the plan's date.
    EXPECT_EQ(timeSheet->state().range.start, day.addSecs(19 * 3600));
    EXPECT_EQ(timeSheet->state().range.end, day.addSecs(21 * 3600));
    EXPECT_FALSE(timeSheet->state().editingEnd);
    // The start stays at 19:00 and the end moves from 21:00 to 22:00.
    tap(u"duration-3시간-off"_s);
    closeTimeSheet(timeSheet, true);
    EXPECT_EQ(sheet()->time(), (PlanTime{19 * 60, 22 * 60}));
    EXPECT_EQ(card(u"plan-end"_s), u"끝 시간 오후 10시 0분"_s);

    timeSheet = openTimeSheet(u"plan-end"_s);
    ASSERT_NE(timeSheet, nullptr);
    EXPECT_TRUE(timeSheet->state().editingEnd) << "the end card edits the end";
    // The wheel's signal is sent directly, with 23:00 as minutes of the day, in place of turning
    // the wheel.
    Q_EMIT timeSheet->wheels()->changed(23 * 60);
    closeTimeSheet(timeSheet, false);
    EXPECT_EQ(sheet()->time(), (PlanTime{19 * 60, 22 * 60})) << "a cancelled sheet changes nothing";

    timeSheet = openTimeSheet(u"plan-start"_s);
    ASSERT_NE(timeSheet, nullptr);
    Q_EMIT timeSheet->wheels()->changed(23 * 60);
    closeTimeSheet(timeSheet, true);
    // The plan lasted three hours, so a start at 23:00 would end at minute 1560. It is held at
    // 1440, which leaves one hour.
    EXPECT_EQ(sheet()->time(), (PlanTime{23 * 60, 1440})) << "an end past midnight stops at midnight";
    EXPECT_EQ(card(u"plan-end"_s), u"끝 시간 오전 12시 0분|다음 날"_s);
}

TEST_F(PlanSheetTest, APlanEndingAtMidnightKeepsItsLengthInTheTimeSheet)
{
    const test::Awaited<int> sent = open(FreeDay{{{22 * 60 + 30, 1440}}}, m_three);
    // The gap is 22:30 to midnight. Two hours that must end by midnight start at 22:00, so the
    // plan begins before the gap does.
    ASSERT_EQ(sheet()->time(), (PlanTime{22 * 60, 1440}));

    TimeSheet *timeSheet = openTimeSheet(u"plan-end"_s);
    ASSERT_NE(timeSheet, nullptr);
    // The end has to be midnight of the next day; midnight of the same day would lie before the
    // start and lose the 120 minutes.
    EXPECT_EQ(timeSheet->state().range.durationMinutes(), 120);
    closeTimeSheet(timeSheet, true);
    // Confirming without a change must give the same plan back, so the end returns as 1440 and not
    // as 0.
    EXPECT_EQ(sheet()->time(), (PlanTime{22 * 60, 1440}));
}

TEST_F(PlanSheetTest, TheSendCountFollowsTheFriendsAndTheGroupChoice)
{
    Conversation withBoth;
    withBoth.id = u"g-all"_s;
    withBoth.kind = u"group"_s;
    withBoth.name = u"저녁 모임"_s;
    // The room holds exactly the three friends of the sheet, so it is offered in the group tab.
    withBoth.memberIds = QStringList{u"ben"_s, u"cara"_s, u"dan"_s};
    withBoth.memberNicknames = QStringList{u"ben"_s, u"cara"_s, u"dan"_s};
    chat->rooms = {withBoth};
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, m_three);
    // All friends are chosen when the sheet opens.
    EXPECT_EQ(sheet()->sendCount(), 3);
    tap(u"plan-toggle-all"_s);
    // With everybody chosen the button clears the choice; once someone is missing it offers to
    // choose all, as checked below.
    EXPECT_EQ(sheet()->sendCount(), 0);
    EXPECT_FALSE(find(u"plan-send"_s)->isEnabled());
    tap(u"plan-dest-dm-cara"_s);
    EXPECT_EQ(sheet()->sendCount(), 1);
    EXPECT_EQ(find<QAbstractButton>(u"plan-toggle-all"_s)->text(), u"모두 선택"_s);

    tap(u"plan-tab-group"_s);
    // A group is one destination however many members it has, so the count is 1 and not 3.
    EXPECT_EQ(sheet()->sendCount(), 1);
    EXPECT_TRUE(has(u"plan-dest-room-g-all"_s));
    tap(u"plan-dest-new-group"_s);
    EXPECT_EQ(sheet()->sendCount(), 1) << "three friends make a new group";
    tap(u"plan-send"_s);
    ASSERT_EQ(chat->groupCalls.size(), 1);
    // Just cara was still chosen in the other tab, yet the new group takes all three: the choice
    // of single friends does not carry over.
    EXPECT_EQ(chat->groupCalls[0].first, (QStringList{u"ben"_s, u"cara"_s, u"dan"_s}))
        << "all friends, also excluded ones";
    EXPECT_EQ(chat->sentPlans.back().first, u"group-new"_s);
    EXPECT_EQ(chat->sentPlans.back().second.title, u"약속"_s);
    ASSERT_TRUE(sent.hasEnded());
    // The result counts places, so a group of three gives 1.
    EXPECT_EQ(sent.value(), 1);
}

TEST_F(PlanSheetTest, OneFriendAloneCannotMakeANewGroup)
{
    // The whole day is free, so the time cannot be what keeps the send button off.
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, {relation(u"ben"_s)});
    tap(u"plan-tab-group"_s);
    EXPECT_EQ(sheet()->sendCount(), 0);
    EXPECT_TRUE(has(u"plan-group-min"_s));
    EXPECT_FALSE(find(u"plan-send"_s)->isEnabled());
}

TEST_F(PlanSheetTest, APartialFailureSaysHowManyWereReachedAndTheRetryReachesNobodyTwice)
{
    // Refuses to open cara's room; the friends are tried in order, so ben is reached and dan is
    // not tried.
    chat->refusedDms.insert(u"cara"_s);
    const test::Awaited<int> sent = open(FreeDay{{{18 * 60, 23 * 60}}}, m_three);
    auto *title = find<QLineEdit>(u"plan-title"_s);
    title->setFocus();
    // Typed with spaces around it; the sent title below has none.
    QTest::keyClicks(title, u"  dinner "_s);
    tap(u"plan-send"_s);
    EXPECT_EQ(chat->dmCalls, (QStringList{u"ben"_s, u"cara"_s})) << "the first failure ends it";
    // The number in the message is the places reached so far, here ben alone.
    EXPECT_EQ(find<TextView>(u"plan-error"_s)->text(), u"1곳에 보냈고 나머지는 보내지 못했어요. (보내지 못했어요)"_s);
    EXPECT_FALSE(sent.hasEnded());
    // A sheet still marked busy would not take the second tap.
    EXPECT_FALSE(sheet()->isBusy());

    chat->refusedDms.clear();
    // Ben was reached already, so this goes to cara and dan.
    tap(u"plan-send"_s);
    QStringList reached;
    for (const auto &[room, plan] : chat->sentPlans) {
        reached.append(room);
        EXPECT_EQ(plan.title, u"dinner"_s);
        EXPECT_EQ(plan.start, QDateTime(QDate(2026, 3, 14), QTime(19, 0)));
        EXPECT_EQ(plan.end, QDateTime(QDate(2026, 3, 14), QTime(21, 0)));
    }
    EXPECT_EQ(reached, (QStringList{u"dm-ben"_s, u"dm-cara"_s, u"dm-dan"_s})) << "nobody twice";
    ASSERT_TRUE(sent.hasEnded());
    // Counts everyone reached since the sheet opened, not just the two of the second try.
    EXPECT_EQ(sent.value(), 3);
}

TEST_F(PlanSheetTest, ThePlanSentAgainToARoomWhereItFailedGoesUnderTheFailedSendsId)
{
    // Unlike refusedDms, this lets the room open and refuses the plan itself, so a message id has
    // already been used when the failure comes.
    chat->refusedPlanRooms.insert(u"dm-cara"_s);
    const test::Awaited<int> sent = open(FreeDay{{{18 * 60, 23 * 60}}}, m_three);
    tap(u"plan-send"_s);
    chat->refusedPlanRooms.clear();
    tap(u"plan-send"_s);
    ASSERT_TRUE(sent.hasEnded());
    // Ben's, Cara's refused, Cara's again and Dan's.
    ASSERT_EQ(chat->sentIds.size(), 4);
    // The first try made ids 0 for ben and 1 for cara; the second starts at 2 with cara. Using the
    // same id lets a message that did arrive be recognised instead of appearing twice.
    EXPECT_EQ(chat->sentIds[2], chat->sentIds[1]) << "the plan to Cara's room goes again under its id";
    // Four sends with one id repeated leave three different ones, one for each room.
    EXPECT_EQ(QSet<QString>(chat->sentIds.begin(), chat->sentIds.end()).size(), 3)
        << "a room of its own, an id of its own";
}

TEST_F(PlanSheetTest, EveryRoomsPlanOfOneSendingGoesUnderOneSendingIdAcrossARetry)
{
    // The failure in the middle splits the sending over two taps, which is where a new sending id
    // could slip in.
    chat->refusedPlanRooms.insert(u"dm-cara"_s);
    const test::Awaited<int> sent = open(FreeDay{{{18 * 60, 23 * 60}}}, m_three);
    tap(u"plan-send"_s);
    chat->refusedPlanRooms.clear();
    tap(u"plan-send"_s);
    ASSERT_TRUE(sent.hasEnded());
    // The refused send is recorded too: ben and cara from the first tap, cara and dan from the
    // second.
    ASSERT_EQ(chat->planSendings.size(), 4);
    // Unlike the message ids, which differ by room, this one is shared by all rooms and by both
    // tries.
    EXPECT_EQ(QSet<QString>(chat->planSendings.begin(), chat->planSendings.end()).size(), 1);
    EXPECT_FALSE(chat->sentIds.contains(chat->planSendings.first())) << "a sending is no message";
}

TEST_F(PlanSheetTest, APlanChangedBeforeTheRetryIsASendingOfItsOwn)
{
    chat->refusedPlanRooms.insert(u"dm-cara"_s);
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, m_three);
    tap(u"plan-send"_s);
    chat->refusedPlanRooms.clear();
    // Changing the length between the tries makes it another plan, so it must not go on under the
    // first one's sending id.
    tap(u"plan-duration-1440"_s);
    tap(u"plan-send"_s);
    ASSERT_TRUE(sent.hasEnded());
    // Ben's and Cara's refused of the first plan, then Cara's and Dan's of the whole day.
    ASSERT_EQ(chat->planSendings.size(), 4);
    EXPECT_EQ(chat->planSendings[1], chat->planSendings[0]);
    EXPECT_EQ(chat->planSendings[3], chat->planSendings[2]);
    // Ben keeps the first plan and is not sent the changed one, so the two sendings must stay
    // apart.
    EXPECT_NE(chat->planSendings[2], chat->planSendings[0]);
}

TEST_F(PlanSheetTest, AFailureOfNoKnownKindLeavesTheSheetFreeForAnotherTry)
{
    // A standard exception and not one of the chat's own failures, to show that the sheet recovers
    // without knowing the type.
    chat->openFailure = std::make_exception_ptr(std::runtime_error("the connection went away"));
    const test::Awaited<int> sent = open(FreeDay{{{18 * 60, 23 * 60}}}, m_three);
    tap(u"plan-send"_s);
    EXPECT_FALSE(sent.hasEnded());
    EXPECT_FALSE(sheet()->isBusy()) << "no failure leaves the sheet busy";

    chat->openFailure = nullptr;
    tap(u"plan-send"_s);
    ASSERT_TRUE(sent.hasEnded());
    // Nobody was reached in the first try, so all three come from the second.
    EXPECT_EQ(sent.value(), 3);
}

TEST_F(PlanSheetTest, DraggingTheSheetAwaySendsNothing)
{
    const test::Awaited<int> sent = open(FreeDay{{{0, 1440}}}, m_three);
    // Escape goes to whichever widget has the focus, so the sheet must close no matter which of
    // its parts that is.
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(sent.hasEnded());
    // The task has ended but holds no number, which tells a dismissed sheet from one that sent to
    // somebody.
    EXPECT_EQ(sent.value(), std::nullopt);
    EXPECT_TRUE(chat->sentPlans.isEmpty());
}

} // namespace
} // namespace velto
