/*
 * Drives free-day mode through the whole calendar tab and checks what the user sees: the button,
 * the hint, the painted cells, the day card and the messages. The tests mostly fill the fake
 * services, open the screen, press the button and pick friends in that order, then compare named
 * widgets with literal texts. Two dates steer the screen and are checked apart: the focused day
 * decides which month the grid paints, the selected day what the card tells. Where an answer may
 * come later, a test waits with settleUntil rather than reading at once.
 */
#include "calendar_free_day_fixture.h"
#include "screens/calendar/month/free_day_cell.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The calendar tab in free-day mode with three friends whose days a stand-in friend service gives.
namespace velto {
namespace {

using test::allDay;
using test::kAfternoonFree;
const QDate kToday = test::kCalendarToday;
using test::kAllDayFree;
using test::kEveningOnly;
using test::kPastFree;

using CalendarFreeDayModeTest = test::CalendarFreeDayTest;

TEST_F(CalendarFreeDayModeTest, WithoutAFriendServiceThereIsNoFreeDayButtonOrHint)
{
    // Has to come before open(): the provider's callback returns whatever m_service holds when it
    // runs.
    m_service = nullptr;
    open();

    EXPECT_EQ(shown(u"picker-free-day"_s), nullptr);
    EXPECT_EQ(shown(u"calendar.freeDay"_s), nullptr) << "nor its tour anchor";
    EXPECT_EQ(shown(u"free-pick-hint"_s), nullptr);
    EXPECT_FALSE(m_screen->grid()->gridData().freeMode);
}

TEST_F(CalendarFreeDayModeTest, TheButtonAsksForAFriendFirstWhenThereIsNone)
{
    open();
    ASSERT_NE(shown(u"picker-free-day"_s), nullptr);
    pressFreeDayButton();

    EXPECT_FALSE(modeOn());
    EXPECT_EQ(messageText(), u"친구를 먼저 추가해 주세요"_s);
}

TEST_F(CalendarFreeDayModeTest, TheButtonSwitchesTheModeOnAndOffWithAHintUntilSomebodyIsPicked)
{
    befriendThree();
    open();
    pressFreeDayButton();

    ASSERT_TRUE(modeOn());
    EXPECT_TRUE(m_window->findChild<FreeDayButton *>(u"picker-free-day"_s)->isActive());
    EXPECT_EQ(textOf(u"free-pick-hint"_s), u"함께 비는 날을 볼 친구를 골라 주세요 · 0명 선택"_s);
    EXPECT_NE(shown(u"free-nobody"_s), nullptr);
    EXPECT_TRUE(m_screen->grid()->gridData().freeMode);
    EXPECT_TRUE(paintedFree().isEmpty()) << "nobody picked paints nothing";

    m_container->notifier(freeDayPickProvider).toggle(m_ben.otherId);
    settle();
    EXPECT_EQ(textOf(u"free-pick-hint"_s), u"함께 비는 날을 볼 친구를 골라 주세요 · 1명 선택"_s);
    EXPECT_EQ(shown(u"free-nobody"_s), nullptr);

    pressFreeDayButton();
    EXPECT_FALSE(modeOn());
    EXPECT_EQ(shown(u"free-pick-hint"_s), nullptr);
    EXPECT_EQ(shown(u"free-day-card"_s), nullptr);
    EXPECT_EQ(shown(u"not-free-card"_s), nullptr);
    EXPECT_FALSE(m_screen->grid()->gridData().freeMode);
}

TEST_F(CalendarFreeDayModeTest, ThreeFriendsPaintTheCommonFreeDaysFromTodayOn)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();

    // The 14th is open all day and the 20th for six hours at a stretch. The 25th has just 22:00 to
    // midnight, too short to count, and so keeps a plain look; the 5th has nobody's entry but lies
    // before today.
    EXPECT_EQ(paintedFree(), (QSet<QString>{dayKey(kAllDayFree), dayKey(kAfternoonFree)}));
    for (const QDate &day : {kAllDayFree, kAfternoonFree, kEveningOnly, kPastFree}) {
        const auto *cell = m_window->findChild<FreeDayCell *>(u"free-cell-"_s + dayKey(day));
        ASSERT_NE(cell, nullptr) << dayKey(day).toStdString();
        const FreeCellLook look = day == kPastFree      ? FreeCellLook::past
                                  : day == kEveningOnly ? FreeCellLook::plain
                                                        : FreeCellLook::free;
        EXPECT_EQ(cell->look(), look) << dayKey(day).toStdString();
    }
}

TEST_F(CalendarFreeDayModeTest, AFreeDayCardNamesEverybodyAndTheLongestCommonGap)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();

    struct Case {
        QDate day;
        QString range;
    };
    for (const Case &c : {Case{kAfternoonFree, u"오후 2시부터 오후 8시까지 겹치는 일정이 없어요"_s},
                          Case{kAllDayFree, u"하루 종일 겹치는 일정이 없어요"_s}}) {
        select(c.day);
        EXPECT_EQ(textOf(u"free-day-title"_s), u"나·벤·카라·단 모두 비어 있어요"_s);
        EXPECT_EQ(textOf(u"free-day-range"_s), c.range);
    }

    select(kAfternoonFree);
    tap(shown(u"free-share"_s));
    EXPECT_EQ(m_sharer->shared, QStringList{u"3월 20일(목) 오후 2시~오후 8시 다 같이 비어요! - 벨토"_s});
    // No share sheet on this desktop: the button says where the days went.
    EXPECT_EQ(messageText(), u"함께 비는 날을 복사했어요. 단톡방에 붙여 넣어 주세요"_s);

    // The failure notice is expected at once, though the copied notice was the last one shown and
    // the scheduler has not been advanced here.
    m_sharer->refuse = true;
    tap(shown(u"free-share"_s));
    EXPECT_EQ(messageText(), u"공유하지 못했어요. 다시 시도해 주세요"_s);
}

// Narrow, the add button floats over the end of the page, where the page scrolls the card's
// buttons: they end before it, each label whole while the room holds it and cut with an ellipsis
// only past that; wide, nothing floats and the buttons span the card.
TEST_F(CalendarFreeDayModeTest, TheFreeDayButtonsKeepClearOfTheFloatingButton)
{
    befriendThree();
    open(kNarrowWindow);
    pressFreeDayButton();
    pickAll();
    select(kAfternoonFree);
    // The last case repeats the first, so that the way back from the wide layout is covered as
    // well. At 320 pixels the two buttons share too little room for their labels, which is the one
    // case where they may be narrower than their size hints.
    const struct {
        QSize size;
        bool labelsWhole;
    } cases[] = {{kNarrowWindow, true}, {{320, 800}, false}, {kWideWindow, true}, {kNarrowWindow, true}};
    const auto inWindow = [this](const QWidget *widget) {
        // Card, buttons and floating button may have different parents, so their positions compare
        // only after mapping to the window.
        return QRect(widget->mapTo(m_window.get(), QPoint()), widget->size());
    };
    for (const auto &c : cases) {
        resizeWindow(c.size);
        const std::string size = std::to_string(c.size.width());
        const QWidget *card = shown(u"free-day-card"_s);
        const QWidget *share = shown(u"free-share"_s);
        const QWidget *book = shown(u"free-book"_s);
        ASSERT_TRUE(card != nullptr && share != nullptr && book != nullptr) << size;
        EXPECT_EQ(share->width(), book->width()) << size;
        EXPECT_EQ(share->width() >= share->sizeHint().width() && book->width() >= book->sizeHint().width(),
                  c.labelsWhole)
            << size;
        EXPECT_GE(inWindow(share).left(), inWindow(card).left()) << size;
        if (c.size.width() < CalendarScreen::wideFrom) {
            const QWidget *floating = shown(u"calendar.new"_s);
            ASSERT_NE(floating, nullptr) << size;
            // right() is the last pixel inside a rectangle, so the strict comparison lets the two
            // touch but not overlap: a button from 0 with width 100 ends at 99 and passes next to
            // one starting at 100.
            EXPECT_LT(inWindow(book).right(), inWindow(floating).left()) << size;
        } else {
            EXPECT_EQ(shown(u"calendar-new-floating"_s), nullptr);
            EXPECT_EQ(inWindow(card).right() - inWindow(book).right(), 16) << "the card's padding alone";
        }
    }
}

TEST_F(CalendarFreeDayModeTest, ABusyOrPastDayLeadsToTheCommonFreeDayOfItsMonth)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();

    select(kEveningOnly);
    EXPECT_EQ(textOf(u"not-free-title"_s), u"이날은 누군가 일정이 있어요"_s);
    EXPECT_EQ(buttonText(u"go-next-free"_s), u"3월 14일 금로 가기"_s) << "none after the 25th: the earliest";

    select(kPastFree);
    EXPECT_EQ(textOf(u"not-free-title"_s), u"지난 날이에요"_s);
    EXPECT_EQ(buttonText(u"go-next-free"_s), u"3월 14일 금로 가기"_s);

    // The 15th is taken by the user's own all-day entry. The 14th is free but behind it, so the
    // jump takes the 20th, and it moves the selected day and the focused day together.
    select(kAllDayFree.addDays(1));
    tap(shown(u"go-next-free"_s));
    EXPECT_EQ(m_container->read(selectedDayProvider), kAfternoonFree);
    EXPECT_EQ(m_screen->focusedDay(), kAfternoonFree);
    EXPECT_NE(shown(u"free-day-card"_s), nullptr);
}

TEST_F(CalendarFreeDayModeTest, AMonthWithoutACommonFreeDayLeadsToTheNextMonth)
{
    befriendThree();
    // These come on top of what befriendThree stored. The 14th and 20th are now taken as well, the
    // 25th is too short through Dan's entry and the 5th is past, so March has no target left.
    store({allDay(u"own-14"_s, kAllDayFree), allDay(u"own-20"_s, kAfternoonFree)});
    open();
    pressFreeDayButton();
    pickAll();
    select(kEveningOnly);

    EXPECT_EQ(textOf(u"not-free-title"_s), u"이번 달에는 다 같이 비는 날이 없어요"_s);
    tap(shown(u"go-next-month"_s));

    const QDate april(2025, 4, 1);
    EXPECT_EQ(m_container->read(selectedDayProvider), april);
    EXPECT_EQ(m_screen->focusedDay(), april);
    ASSERT_TRUE(settleUntil([this] { return paintedFree().size() == 30; })) << "April holds nobody's entries";
    // The friends' entries are asked for a whole month at a time, first to last day.
    EXPECT_TRUE(m_service->eventQuestions.contains(test::EventsQuestion{m_dan.otherId, april, QDate(2025, 4, 30)}));
    EXPECT_NE(shown(u"free-day-card"_s), nullptr);
}

TEST_F(CalendarFreeDayModeTest, TurningThePagePaintsTheFreeDaysOfTheMonthShown)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();
    // Turning the page moves the focused day alone, unlike the jump buttons, which take the
    // selected day along.
    tap(shown(u"month-next"_s));

    EXPECT_EQ(m_screen->focusedDay().month(), 4);
    ASSERT_TRUE(settleUntil([this] { return paintedFree().size() == 30; })) << "April holds nobody's entries";
    EXPECT_TRUE(paintedFree().contains(dayKey(QDate(2025, 4, 1))));
    EXPECT_EQ(m_container->read(selectedDayProvider), kToday) << "the card stays with the selected day";
}

TEST_F(CalendarFreeDayModeTest, TheDayPanelWaitsForTheFriendsMonth)
{
    befriendThree();
    open();
    pressFreeDayButton();
    // Set before the picks, so that the month they ask for stays unanswered until resolve() below.
    m_service->hold.emplace();
    pickAll();

    EXPECT_NE(shown(u"free-loading"_s), nullptr);
    EXPECT_TRUE(paintedFree().isEmpty());

    m_service->hold->resolve(true);
    ASSERT_TRUE(settleUntil([this] { return shown(u"free-loading"_s) == nullptr; }));
    EXPECT_EQ(paintedFree().size(), 2);
}

TEST_F(CalendarFreeDayModeTest, APlanSentFromAFreeDayIsToldAfterTheMessageOnScreen)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();
    select(kAfternoonFree);
    m_messages->show(u"앞선 알림"_s);

    tap(shown(u"free-book"_s));
    tap(shown(u"plan-send"_s));
    ASSERT_TRUE(settleUntil([this] { return m_chat->sentPlans.size() == 3; }));
    // The third plan being recorded does not yet mean that its message is queued, so the test
    // settles once more before counting.
    settle();

    EXPECT_EQ(messageText(), u"앞선 알림"_s) << "the plan's message does not push it away";
    ASSERT_EQ(m_messages->waitingCount(), 1);
    m_scheduler->advance(MessageBar::defaultDuration + 1s);
    settle();
    EXPECT_EQ(messageText(), u"약속을 3곳에 보냈어요"_s);
}

TEST_F(CalendarFreeDayModeTest, TheModeGoesOffWithTheLastFriend)
{
    m_service->relations = {m_ben};
    open();
    pressFreeDayButton();
    ASSERT_TRUE(modeOn());

    m_service->relations.clear();
    // Clearing the fake's list is not noticed by itself; the invalidation makes the provider ask
    // again, and the mode then turns itself off without the button.
    m_container->invalidate(friendshipsProvider);
    ASSERT_TRUE(settleUntil([this] { return !modeOn(); }));
    EXPECT_EQ(shown(u"free-pick-hint"_s), nullptr);
    EXPECT_EQ(shown(u"free-nobody"_s), nullptr);
}

} // namespace
} // namespace velto
