/*
 * Opens the page of one friend's month and reads back the widgets it shows and the questions it
 * put to the service. The fixture's constructor loads the entries into m_service; a test that
 * needs a waiting or failing first fetch sets that up before it opens the page. openBen() gives
 * the calendar body, and listedEntries() and shows() then count only what is visible within it.
 * The expected dates rest on 7 March 2026 being today.
 */
#include "friend_calendar_fixture.h"
#include "models/local_time.h"
#include "screens/calendar/friend_calendar/friend_event_tile.h"
#include "screens/calendar/month/weekday_row.h"
#include "support/friend_records.h"
#include "support/test_records.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/photo/calendar_photo_layer.h"
#include "widgets/photo/on_photo.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A friend's calendar over a scripted friend service: what a day lists and how, paging, fetching
// and failing.
namespace velto {
namespace {

// As the clock reads it: 8 March 2026 has no 00:00 where the clock skips midnight.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return localWallClock(QDate(2026, month, day), QTime(hour, minute));
}

// The memo is built from the title, so the entry 점심 must later be listed with the text 점심 메모.
// startedAt keeps its default; an entry that is to count as running gets it set by the caller.
Event entry(const QString &id, const QString &title, const QDateTime &start, const QDateTime &end,
            EventVisibility visibility = EventVisibility::everyone)
{
    return Event{
        .id = id, .title = title, .startAt = start, .endAt = end, .memo = title + u" 메모"_s, .visibility = visibility};
}

// The texts of each listed entry, in order, time line first.
QList<QStringList> listedEntries(const FriendCalendarBody *body)
{
    QList<QStringList> entries;
    // The entries come in the order in which findChildren meets the tiles, not by their position
    // on the screen.
    for (const FriendEventTile *tile : body->findChildren<FriendEventTile *>()) {
        if (tile->isVisibleTo(body))
            entries.append(test::shownTexts(tile));
    }
    return entries;
}

// False both for a key that no widget has and for a widget that is hidden, so a negative check
// does not tell the two apart.
bool shows(const QWidget *root, const QString &key)
{
    const QWidget *widget = test::findByKey(root, key);
    return widget != nullptr && widget->isVisibleTo(root);
}

class FriendCalendar : public test::FriendCalendarTest
{
protected:
    FriendCalendar()
    {
        // Busy-only and started at once, so the tests can tell that the running mark is held back
        // along with the title.
        Event running = entry(u"clinic"_s, u"병원"_s, at(3, 7, 9), at(3, 7, 11), EventVisibility::busyOnly);
        running.startedAt = at(3, 7, 9, 5);
        // The visible counterpart of the entry above: also started, but open to everyone, so its
        // running mark is expected in the list.
        Event lunch = entry(u"lunch"_s, u"점심"_s, at(3, 7, 12), at(3, 7, 13, 30));
        lunch.startedAt = at(3, 7, 12, 2);
        // Inserted with the latest of the day first, so an earliest-first list cannot simply be
        // the order in which the service gave the entries.
        m_service->events.insert(u"ben"_s, {
                                               entry(u"night"_s, u"야간"_s, at(3, 7, 22), at(3, 8, 0)),
                                               lunch,
                                               running,
                                               entry(u"trip"_s, u"여행"_s, at(3, 9, 22), at(3, 11, 2)),
                                               entry(u"april"_s, u"4월 일정"_s, at(4, 2, 9), at(4, 2, 10)),
                                           });
    }

    // Null when the page did not open, which is why each test asserts on the result before using
    // it. The id "ben" has to match the key under which the events were inserted.
    FriendCalendarBody *openBen()
    {
        FriendCalendarScreen *screen = open(test::relation(u"ben"_s), m_service);
        return screen == nullptr ? nullptr : screen->calendar();
    }

    // The test keeps this pointer and also hands it to the page, so it can change hold and failing
    // while the page is open and look at the questions asked so far.
    std::shared_ptr<test::FakeFriendService> m_service = std::make_shared<test::FakeFriendService>();
};

TEST_F(FriendCalendar, OpensOnTodayWithTodaysEntriesEarliestFirstAndBusyOnesAsBusy)
{
    FriendCalendarBody *body = openBen();
    ASSERT_NE(body, nullptr);
    // The body sits two levels below its screen; the cast gives null, and the test stops, if that
    // nesting changes.
    auto *screen = qobject_cast<FriendCalendarScreen *>(body->parentWidget()->parentWidget());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->topBar()->title(), u"ben 님의 달력"_s);
    EXPECT_EQ(body->view()->title(), u"2026년 3월"_s);
    EXPECT_EQ(body->view()->selectedDay(), QDate(2026, 3, 7));
    // Comparing the whole list proves two things: the question spans the month with both end days
    // included, and opening the page asked only once.
    EXPECT_EQ(m_service->eventQuestions,
              (QList<test::EventsQuestion>{{u"ben"_s, QDate(2026, 3, 1), QDate(2026, 3, 31)}}));

    EXPECT_TRUE(test::shownTexts(body).contains(u"3월 7일 토요일"_s));
    // The number of texts differs by entry: two for the busy one, four for the running lunch,
    // three for the night entry. That one ends at 00:00 on the 8th, so its time line names only
    // the beginning.
    EXPECT_EQ(listedEntries(body), (QList<QStringList>{
                                       {u"09:00 – 11:00"_s, u"바쁨"_s},
                                       {u"12:00 – 13:30"_s, u"하는 중"_s, u"점심"_s, u"점심 메모"_s},
                                       {u"22:00 부터"_s, u"야간"_s, u"야간 메모"_s},
                                   }))
        << "a busy-only entry shows neither its title, its memo nor that it runs";
    EXPECT_EQ(test::findByKey(body, u"friend-event-clinic"_s)->findChild<QWidget *>(u"friend-running"_s), nullptr);
    // Searches all texts joined together, so the title would be found even inside a longer line.
    EXPECT_FALSE(test::shownTexts(body).join(u'|').contains(u"병원"_s));
}

TEST_F(FriendCalendar, EntriesAcrossMidnightShowWhenTheyBeginAndWhenTheyEnd)
{
    // The trip runs from 22:00 on the 9th to 02:00 on the 11th. The 9th shows its beginning; the
    // 10th, which it fills entirely, and the 11th both show its end. The 8th stays empty because
    // an entry's end does not belong to the entry.
    const struct {
        int day;
        QList<QStringList> listed;
    } cases[] = {
        {8, {}}, // ends as the day begins: the night before only
        {9, {{u"22:00 부터"_s, u"여행"_s, u"여행 메모"_s}}},
        {10, {{u"02:00 까지"_s, u"여행"_s, u"여행 메모"_s}}},
        {11, {{u"02:00 까지"_s, u"여행"_s, u"여행 메모"_s}}},
    };
    FriendCalendarBody *body = openBen();
    ASSERT_NE(body, nullptr);
    for (const auto &c : cases) {
        tapDay(body, QDate(2026, 3, c.day));
        EXPECT_EQ(listedEntries(body), c.listed) << c.day;
        // The empty notice has to be there exactly when nothing is listed, so both are checked on
        // every day.
        EXPECT_EQ(shows(body, u"friend-cal-empty"_s), c.listed.isEmpty()) << c.day;
    }
}

TEST_F(FriendCalendar, AnotherDayOfTheMonthNeitherFetchesNorWaits)
{
    // Set before the page opens, so that its first fetch stays unanswered and the loading state
    // can be seen.
    m_service->hold = test::Pending<bool>();
    FriendCalendarBody *body = openBen();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(shows(body, u"friend-cal-loading"_s));
    EXPECT_FALSE(shows(body, u"friend-cal-empty"_s));
    m_service->hold->resolve(true);
    settle();
    EXPECT_FALSE(shows(body, u"friend-cal-loading"_s));

    tapDay(body, QDate(2026, 3, 9));
    // Still the single question from opening: the 9th lies in March, which was fetched whole.
    EXPECT_EQ(m_service->eventQuestions.size(), 1);
    EXPECT_FALSE(shows(body, u"friend-cal-loading"_s));
    EXPECT_EQ(listedEntries(body).size(), 1);
}

TEST_F(FriendCalendar, TurningTheMonthFetchesItAndTheDayListKeepsReadingTheSelectedDaysMonth)
{
    FriendCalendarBody *body = openBen();
    ASSERT_NE(body, nullptr);
    tapKey(body, u"month-next"_s);
    EXPECT_EQ(body->view()->title(), u"2026년 4월"_s);
    // The fetch follows the month on view, 1 to 30 April, although the selected day is still in
    // March.
    EXPECT_EQ(m_service->eventQuestions.last(),
              (test::EventsQuestion{u"ben"_s, QDate(2026, 4, 1), QDate(2026, 4, 30)}));
    EXPECT_TRUE(test::shownTexts(body).contains(u"3월 7일 토요일"_s)) << "the day chosen before stays chosen";
    EXPECT_EQ(listedEntries(body).size(), 3) << "March 7 is read from March, not from April";

    // Choosing a day in the new month moves the list over to April's entries.
    tapDay(body, QDate(2026, 4, 2));
    EXPECT_TRUE(test::shownTexts(body).contains(u"4월 2일 목요일"_s));
    EXPECT_EQ(listedEntries(body), (QList<QStringList>{{u"09:00 – 10:00"_s, u"4월 일정"_s, u"4월 일정 메모"_s}}));
}

TEST_F(FriendCalendar, AFailedMonthAsksForARefreshWhichWaitsForTheMonthAgain)
{
    // Failure is set per friend id, and before opening, so the very first fetch fails.
    m_service->failing.insert(u"ben"_s);
    FriendCalendarBody *body = openBen();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(shows(body, u"friend-cal-error"_s));
    EXPECT_TRUE(test::shownTexts(body).contains(u"일정을 불러오지 못했어요.\n새로고침을 눌러 주세요."_s));
    // Error, loading and empty exclude one another; an empty notice here would claim that the
    // friend has nothing planned.
    EXPECT_FALSE(shows(body, u"friend-cal-loading"_s));
    EXPECT_FALSE(shows(body, u"friend-cal-empty"_s));

    m_service->failing.clear();
    // With the failure lifted, the next fetch is held, which leaves time to see the error give way
    // to loading.
    m_service->hold = test::Pending<bool>();
    tapKey(body, u"friend-cal-refresh"_s);
    EXPECT_TRUE(shows(body, u"friend-cal-loading"_s));
    EXPECT_FALSE(shows(body, u"friend-cal-error"_s));
    m_service->hold->resolve(true);
    settle();
    EXPECT_EQ(listedEntries(body).size(), 3);

    // Fails a month that has already been read, unlike the first failure, which had nothing to
    // fall back on.
    m_service->failing.insert(u"ben"_s);
    tapKey(body, u"friend-cal-refresh"_s);
    EXPECT_FALSE(shows(body, u"friend-cal-error"_s)) << "a month with entries keeps them through a failure";
    EXPECT_EQ(listedEntries(body).size(), 3);
}

TEST_F(FriendCalendar, WithoutAFriendServiceEveryDayIsEmpty)
{
    // Without a service there is nothing that could fail, so the days read as empty rather than as
    // an error.
    FriendCalendarScreen *screen = open(test::relation(u"ben"_s), nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shows(screen->calendar(), u"friend-cal-empty"_s));
    tapDay(screen->calendar(), QDate(2026, 3, 9));
    EXPECT_TRUE(shows(screen->calendar(), u"friend-cal-empty"_s));
    EXPECT_FALSE(shows(screen->calendar(), u"friend-cal-error"_s));
}

TEST_F(FriendCalendar, TheCellsCarryTheFriendsColourAndTheDaysEntries)
{
    Friendship ben = test::relation(u"ben"_s);
    ben.color = QColor(0x12, 0x34, 0x56);
    FriendCalendarScreen *screen = open(ben, m_service);
    ASSERT_NE(screen, nullptr);
    // Month and day stand in the key without leading zeros. The 10th lies wholly inside the trip,
    // so its cell must carry exactly one entry.
    auto *cell = test::findByKey<NarrowDayCell>(screen->calendar()->view(), u"narrow-cell-2026-3-10"_s);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cellData().cellColor, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(cell->cellData().events.size(), 1);
    // The trip does have a memo text of its own; that does not make the cell report a memo.
    EXPECT_FALSE(cell->cellData().hasMemo);
}

TEST_F(FriendCalendar, ChoosingADayBringsTheCellsUpToDateInPlace)
{
    FriendCalendarBody *body = openBen();
    ASSERT_NE(body, nullptr);
    auto *tenth = test::findByKey<NarrowDayCell>(body->view(), u"narrow-cell-2026-3-10"_s);
    ASSERT_NE(tenth, nullptr);
    EXPECT_FALSE(tenth->cellData().isSelected);
    tapDay(body, QDate(2026, 3, 10));
    // Comparing pointers shows that the cell was updated and not replaced, so the pointer taken
    // before the tap is still good for the next check.
    EXPECT_EQ(test::findByKey<NarrowDayCell>(body->view(), u"narrow-cell-2026-3-10"_s), tenth);
    EXPECT_TRUE(tenth->cellData().isSelected);
}

TEST_F(FriendCalendar, TheViewersOwnBackgroundPictureLiesBehindTheFriendsMonth)
{
    const test::ViewerBackground background;
    FriendCalendarScreen *screen = open(test::relation(u"ben"_s), m_service, kNarrowWindow, background.overrides());
    ASSERT_NE(screen, nullptr);
    const FriendCalendarBody *body = screen->calendar();
    const CalendarPhotoLayer *layer = body->backdrop()->layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->background().fileName, test::ViewerBackground::fileName);
    // The layer knows its file name before the picture is there, so the test waits for the
    // picture.
    EXPECT_TRUE(settleUntil([layer] { return !layer->picture().isNull(); }));
    EXPECT_TRUE(OnPhoto::of(body->view()));
    const auto *weekdays = body->view()->findChild<WeekdayRow *>();
    ASSERT_NE(weekdays, nullptr);
    // The row draws its names in white wherever it lies over the photo.
    EXPECT_TRUE(OnPhoto::of(weekdays));
}

TEST_F(FriendCalendar, TheBackButtonLeavesThePage)
{
    FriendCalendarScreen *screen = open(test::relation(u"ben"_s), m_service);
    ASSERT_NE(screen, nullptr);
    // A QPointer turns null when its object is destroyed, so the test can wait for the page to go
    // without touching a dangling pointer.
    QPointer<FriendCalendarScreen> page(screen);
    tapKey(screen, u"friend-cal-back"_s);
    EXPECT_TRUE(test::settleUntil([&page] { return page.isNull(); }, [this] { settle(); }));
}

} // namespace
} // namespace velto
