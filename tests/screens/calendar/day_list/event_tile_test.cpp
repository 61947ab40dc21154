/*
 * Checks how one calendar entry looks and behaves in the day list: its time text, run line,
 * progress bar, check icon, photos, taps, sideways swipes and menu, and the banner that names a
 * running entry. Two kinds of fake time drive it: m_now is what the clock reads, m_scheduler is
 * what fires due refreshes, so a test sets the clock first, then advances the scheduler, then
 * reads the text. The callbacks handed to the tiles only count calls or collect messages, and the
 * tests compare those. Holds are the exception and wait in real time, because their length comes
 * from Qt's style hints.
 */
#include "calendar_fixture.h"
#include "screens/calendar/day_list/event_tile.h"
#include "screens/calendar/day_list/run_banner.h"
#include "screens/calendar/day_list/run_line.h"
#include "screens/calendar/day_list/swipe_tile.h"
#include "support/fixed_now.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// Run starts, run ends and the clock are all given as offsets from this moment, so an expected
// minute count is a plain difference.
const QDateTime kNine(QDate(2025, 3, 7), QTime(9, 0));

class EventTileTest : public test::CalendarViewTest
{
protected:
    // Builds a tile with callbacks that count into this fixture and places it at 360 by 120. The
    // callbacks capture the fixture, so the tile must not be used after it.
    EventTile *tile(const Event &event, std::optional<EventTheme> theme = std::nullopt, QList<DayPhoto> photos = {},
                    std::optional<QString> folder = std::nullopt, bool canAdd = false)
    {
        EventTileActions actions{.toggle = [this] { ++m_toggles; }, .edit = [this] { ++m_edits; }};
        // Leaving addPhoto unset is how a test asks for a tile without an add button. An empty
        // lambda is enough to bring the button, since it is looked up but not pressed.
        if (canAdd)
            actions.addPhoto = [] {};
        return place(new EventTile(event, std::move(theme), std::move(photos), std::move(folder), 0, std::move(actions),
                                   *m_scheduler),
                     {360, 120});
    }

    // An entry from 9:00 that lasts the given minutes: timed(90) ends at 10:30. addSecs counts
    // seconds, hence the factor of 60.
    [[nodiscard]] static Event timed(int minutes)
    {
        Event event = test::plainEvent(u"수영"_s, kNine);
        event.endAt = kNine.addSecs(minutes * 60);
        return event;
    }

    // The clock starts at 9:30, so a run begun at kNine is 30 minutes old until a test moves it.
    test::FixedNow m_now{kNine.addSecs(30 * 60)};
    int m_toggles = 0;
    int m_edits = 0;
};

TEST_F(EventTileTest, WritesOnlyTimesInKorean)
{
    Event event = timed(90);
    EXPECT_EQ(EventTile::timeText(event), u"오전 9:00 – 오전 10:30"_s);
    event.endAt = QDateTime(QDate(2025, 3, 8), QTime(14, 5));
    EXPECT_EQ(EventTile::timeText(event), u"오전 9:00 – 오후 2:05"_s) << "no date for a later day";
    // The start and end stay set, so the flag alone has to empty the text.
    event.allDay = true;
    EXPECT_TRUE(EventTile::timeText(event).isEmpty());
}

TEST_F(EventTileTest, ARunningTimedEntryCountsItsMinutesAndFillsItsBar)
{
    // Started at 9:00, planned for 60 minutes and read at 9:30: 30 minutes have run, and 30 / 60
    // fills half the bar.
    EventTile *running = tile(test::withRun(timed(60), kNine, std::nullopt));
    const auto *line = test::findByKey<TextView>(running, u"run-line"_s);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), u"하는 중 · 30분째"_s);
    const auto *bar = test::findByKey<RunProgress>(running, u"run-progress"_s);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_DOUBLE_EQ(bar->value(), 0.5);

    // Now 90 of 60 planned minutes have run. The text counts on to 90, while the bar's 1.5 is held
    // at 1.0. Setting the clock changes nothing on screen by itself; the advance lets the refresh
    // fire.
    m_now.set(kNine.addSecs(90 * 60));
    m_scheduler->advance(20s);
    EXPECT_EQ(line->text(), u"하는 중 · 90분째"_s);
    EXPECT_DOUBLE_EQ(bar->value(), 1.0) << "a bar never runs over";
}

TEST_F(EventTileTest, AnEndedEntryTellsItsMinutesAndKeepsNoTimer)
{
    // The run's own ends, 9:00 and 9:42, give the 42 minutes; neither the clock at 9:30 nor the
    // planned hour counts.
    EventTile *ended = tile(test::withRun(timed(60), kNine, kNine.addSecs(42 * 60)));
    EXPECT_EQ(test::findByKey<TextView>(ended, u"run-line"_s)->text(), u"42분 했어요"_s);
    // Checked before the next tile is built, because the tiles share m_scheduler and a running one
    // could put its own refresh there.
    EXPECT_FALSE(m_scheduler->nextDue().has_value());

    Event allDay = test::withRun(timed(60), kNine, std::nullopt);
    allDay.allDay = true;
    EventTile *whole = tile(allDay);
    // The bar is built but hidden, while the time label is not built at all, hence the two
    // different checks.
    EXPECT_FALSE(test::findByKey(whole, u"run-progress"_s)->isVisible()) << "an all-day entry has no bar";
    EXPECT_TRUE(whole->findChildren<QWidget *>(u"event-time"_s).isEmpty());
}

TEST_F(EventTileTest, ADoneEntryIsCheckedAndStruckAtHalfStrength)
{
    Event event = timed(60);
    event.done = true;
    const EventTheme work{.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFF3F7CAC};
    EventTile *done = tile(event, work);
    // No name is given, so findChild takes the IconView it meets first; the test relies on that
    // being the check mark.
    const auto *check = done->findChild<IconView *>();
    EXPECT_EQ(check->icon(), Icon::checkCircleFilled);
    EXPECT_EQ(check->accessibleName(), u"완료됨"_s);
    EXPECT_EQ(check->inkColor(), work.colorFor(Brightness::light));
    const auto *title = test::findByKey<TextView>(done, u"event-title"_s);
    EXPECT_TRUE(title->textFont().strikeOut());

    // The expected colour is worked out from a light Pretendard theme, so the fixture has to show
    // that same theme.
    EventTile *plain = tile(timed(60));
    EXPECT_EQ(plain->findChild<IconView *>()->inkColor(),
              withOpacity(lightTheme(AppFont::pretendard).velto.secondaryAccent, 0.7))
        << "no theme: secondaryAccent";
}

TEST_F(EventTileTest, PhotosAndTheAddButtonFollowWhatIsGiven)
{
    const DayPhoto photo = test::plainPhoto(kNine.date(), kNine);
    // The folder need not exist, as only the presence of widgets is checked. Their keys end in the
    // entry's id, which is why it is read back from the tile.
    EventTile *one = tile(timed(60), std::nullopt, {photo}, u"/nowhere"_s, true);
    EXPECT_NE(test::findByKey(one, u"event-photo-"_s + one->shownEvent().id), nullptr);
    EXPECT_TRUE(one->findChildren<QWidget *>(u"event-photo-count"_s).isEmpty());

    // One photo brings no count and four do; where between them it begins is not pinned here.
    EventTile *four = tile(timed(60), std::nullopt, {photo, photo, photo, photo}, u"/nowhere"_s, true);
    EXPECT_NE(test::findByKey(four, u"event-photo-count"_s), nullptr);

    // Without a folder neither photos nor the add button appear, even though addPhoto is set. The
    // pattern covers both key prefixes.
    EventTile *noFolder = tile(timed(60), std::nullopt, {photo}, std::nullopt, true);
    EXPECT_TRUE(noFolder->findChildren<QWidget *>(QRegularExpression(u"^(event-photo|add-photo)-"_s)).isEmpty());

    EventTile *canAdd = tile(timed(60), std::nullopt, {}, u"/nowhere"_s, true);
    EXPECT_NE(test::findByKey(canAdd, u"add-photo-"_s + canAdd->shownEvent().id), nullptr);
    EventTile *cannot = tile(timed(60));
    EXPECT_TRUE(cannot->findChildren<QWidget *>(QRegularExpression(u"^add-photo-"_s)).isEmpty());
}

TEST_F(EventTileTest, ATapTogglesAndALongPressEdits)
{
    EventTile *shown = tile(timed(60));
    m_pointer.tap(shown, QPoint(40, 20));
    EXPECT_EQ(m_toggles, 1);
    // The hold lasts 100 ms beyond the platform's interval and is spent in qWait, which keeps the
    // event loop running so that a hold can be noticed.
    m_pointer.longPress(
        shown, std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100),
        [](std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); }, QPoint(40, 20));
    EXPECT_EQ(m_edits, 1);
    EXPECT_EQ(m_toggles, 1) << "the release after a hold is no tap";
}

// Wraps an entry tile in a SwipeTile and counts what the swipes ask for. The inner tile still
// counts into m_toggles and m_edits, so a swipe mistaken for a tap or a hold shows up there.
class SwipeTest : public EventTileTest
{
protected:
    SwipeTile *swipe(const Event &event)
    {
        auto *inner = new EventTile(event, std::nullopt, {}, std::nullopt, 0,
                                    {.toggle = [this] { ++m_toggles; }, .edit = [this] { ++m_edits; }}, *m_scheduler);
        return place(new SwipeTile(inner, {.start = [this] { ++m_starts; },
                                           .stop = [this] { ++m_stops; },
                                           .message = [this](const QString &text) { m_told.append(text); }}),
                     {360, 90});
    }

    // Drags the tile sideways by dx in a few moves and lets it go.
    void dragBy(SwipeTile *tile, int dx)
    {
        // The middle of the 360 by 90 tile, with 180 pixels to either side.
        const QPoint from(180, 45);
        m_pointer.press(tile->tile(), from);
        // Multiplying before dividing makes the last step land exactly on dx: -71 goes -11, -23,
        // -35, -47, -59, -71. With dx / 6 * step it would end at -66 and blur the threshold the
        // test checks.
        for (int step = 1; step <= 6; ++step)
            m_pointer.moveTo(from + QPoint(dx * step / 6, 0), 16ms);
        m_pointer.release(16ms);
    }

    int m_starts = 0;
    int m_stops = 0;
    QStringList m_told;
};

TEST_F(SwipeTest, LeftStartsAndRightStopsPast72Pixels)
{
    const Event idle = timed(60);
    const Event running = test::withRun(idle, kNine, std::nullopt);
    struct Case {
        Event event;
        int dx;
        int starts;
        int stops;
        QString message;
    };
    for (const Case &row : {
             // 71 pixels do nothing either way and 72 already acts. A swipe that does not fit the
             // run state only brings a message, and an ended entry can be started again but not
             // stopped.
             Case{idle, -71, 0, 0, {}},
             Case{idle, 71, 0, 0, {}},
             Case{idle, -72, 1, 0, {}},
             Case{idle, 72, 0, 0, u"아직 시작 전이에요"_s},
             Case{running, -72, 0, 0, u"이미 하는 중이에요"_s},
             Case{running, 72, 0, 1, {}},
             Case{test::withRun(idle, kNine, kNine.addSecs(600)), 90, 0, 0, u"이미 끝났어요"_s},
             Case{test::withRun(idle, kNine, kNine.addSecs(600)), -90, 1, 0, {}},
         }) {
        // Rows share these counters, so they start anew each time. m_toggles is left alone because
        // it has to stay 0 through all rows.
        m_starts = m_stops = 0;
        m_told.clear();
        SwipeTile *shown = swipe(row.event);
        dragBy(shown, row.dx);
        EXPECT_EQ(m_starts, row.starts) << row.dx;
        EXPECT_EQ(m_stops, row.stops) << row.dx;
        EXPECT_EQ(m_told, row.message.isEmpty() ? QStringList{} : QStringList{row.message}) << row.dx;
        EXPECT_EQ(shown->offset(), 0) << "springs back";
        EXPECT_EQ(m_toggles, 0) << "a swipe is no tap";
    }
}

TEST_F(SwipeTest, TheTilesMenuOffersOnlyTheGestureThatFitsItsRunState)
{
    const Event idle = timed(60);
    struct Case {
        const char *name;
        Event event;
        QStringList offered;
    };
    for (const Case &row :
         {Case{"idle", idle, {u"시작"_s}}, Case{"running", test::withRun(idle, kNine, std::nullopt), {u"끝내기"_s}},
          Case{"ended", test::withRun(idle, kNine, kNine.addSecs(600)), {u"시작"_s}}}) {
        SwipeTile *shown = swipe(row.event);
        // The event carries the position twice, in the tile's coordinates and in the screen's. It
        // may live on the stack because sendEvent delivers at once and takes no ownership.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(20, 20),
                                  shown->tile()->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(shown->tile(), &menuKey);
        settle();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << row.name;
        QStringList gestures;
        for (const QAction *action : menu->actions()) {
            // The menu may hold other actions, and hidden ones stay in the list, so only visible
            // ones with a gesture's label are collected.
            if (action->isVisible() && (action->text() == u"시작"_s || action->text() == u"끝내기"_s))
                gestures.append(action->text());
        }
        // Closed before the next row, where activePopupWidget could otherwise still find this
        // menu.
        menu->close();
        settle();
        EXPECT_EQ(gestures, row.offered) << row.name;
    }
}

TEST_F(SwipeTest, TheTileStopsAt120PixelsOverAPanelThatShowsFrom36)
{
    SwipeTile *shown = swipe(timed(60));
    const QPoint from(180, 45);
    m_pointer.press(shown->tile(), from);
    m_pointer.moveTo(from + QPoint(-10, 0), 16ms);
    m_pointer.moveTo(from + QPoint(-18, 0), 16ms);
    // The offset is the full distance from the press; nothing is taken off for recognising the
    // drag.
    EXPECT_EQ(shown->offset(), -18);
    const QWidget *under = test::findByKey(shown, u"swipe-under-left"_s);
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->isVisible());
    // The panel reaches full strength at 36 pixels, so 18 / 36 gives 0.5, and the sign of the
    // offset does not matter.
    EXPECT_DOUBLE_EQ(underPanelOpacity(shown->offset()), 0.5);
    // 200 pixels are asked for and 120 are given, both in the offset and in the inner tile's real
    // position.
    m_pointer.moveTo(from + QPoint(-200, 0), 16ms);
    EXPECT_EQ(shown->offset(), -120);
    EXPECT_EQ(shown->tile()->x(), -120);
    // The same press now crosses its starting point, so the panel of the other side has to be
    // there without a release in between.
    m_pointer.moveTo(from + QPoint(50, 0), 16ms);
    EXPECT_NE(test::findByKey(shown, u"swipe-under-right"_s), nullptr);
    EXPECT_DOUBLE_EQ(underPanelOpacity(50), 1.0);
    m_pointer.release(16ms);
    // Waits past the hold interval, so that a hold still pending from the press would count an
    // edit here.
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    EXPECT_EQ(m_edits, 0) << "a swipe is no long press";
}

TEST_F(SwipeTest, AVerticalDragIsLeftToTheList)
{
    SwipeTile *shown = swipe(timed(60));
    const QPoint from(180, 45);
    m_pointer.press(shown->tile(), from);
    // 4 across and 30 down settles the drag as vertical. The next move is 100 pixels sideways,
    // well past 72, and still must not start anything.
    m_pointer.moveTo(from + QPoint(4, 30), 16ms);
    m_pointer.moveTo(from + QPoint(-100, 40), 16ms);
    EXPECT_EQ(shown->offset(), 0);
    m_pointer.release(16ms);
    EXPECT_EQ(m_starts, 0);
}

TEST_F(EventTileTest, TheBannerTicksEvery20SecondsWhileShown)
{
    auto *banner = new RunBanner(*m_scheduler);
    place(banner, {360, 48});
    const Event first = test::withRun(timed(60), kNine, std::nullopt);
    // Begun at 9:10, after the first. The list also opens with an entry that is not running, so
    // the banner has to skip that one and stop at the next.
    Event second = test::withRun(timed(60), kNine.addSecs(600), std::nullopt);
    second.title = u"독서"_s;
    banner->setEvents({timed(60), first, second});
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), u"수영 하는 중 · 30분째"_s) << "the first running entry in list order";

    // The clock already stands at 31 minutes, but the text keeps 30 through 19 seconds and changes
    // with the twentieth.
    m_now.set(kNine.addSecs(31 * 60));
    m_scheduler->advance(19s);
    EXPECT_EQ(banner->text(), u"수영 하는 중 · 30분째"_s);
    m_scheduler->advance(1s);
    EXPECT_EQ(banner->text(), u"수영 하는 중 · 31분째"_s);

    m_window->hide();
    m_now.set(kNine.addSecs(40 * 60));
    m_scheduler->advance(20s);
    EXPECT_EQ(banner->text(), u"수영 하는 중 · 31분째"_s) << "no tick while not shown";

    banner->setEvents({timed(60)});
    // The window is hidden by now, so isVisible would be false in any case; isVisibleTo tells
    // whether the banner itself was hidden.
    EXPECT_FALSE(banner->isVisibleTo(m_window.get()));
    EXPECT_FALSE(m_scheduler->nextDue().has_value()) << "the ticker stopped";
}

} // namespace
} // namespace velto
