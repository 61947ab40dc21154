/*
 * Drives the whole program through the calendar tab at a fixed time, by pointer and then by
 * keyboard alone, and compares what the screen shows with what the events provider holds.
 * startHome must come first, since the helpers look things up in the running program. Writes reach
 * the store and the widgets later than the tap or key that causes them, so steps wait for a
 * visible or stored result before the next one builds on it. The pointer flow runs on both stores
 * and repeats its final checks after a restart; the keyboard flow runs on the local store.
 */
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/day_list/event_tile.h"
#include "screens/calendar/editor/event_editor.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/fixed_now.h"
#include "support/gui/program_fixture.h"
#include "tile_swipe.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/text_view.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>

#include <algorithm>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

const QDate kToday(2025, 3, 12);
const QString kTitle = u"수영"_s;

enum class Store { local, backend };

// A new user's first minutes in the calendar tab, then the program started again on the same data:
// on this device alone, or signed in on the local test backend.
class CalendarFlow : public test::ProgramTest, public ::testing::WithParamInterface<Store>
{
protected:
    void startHome()
    {
        if (GetParam() == Store::local) {
            start(Backend::none);
        } else {
            // A user made for this run starts without entries, as a new device does, so the counts
            // of stored events hold on both stores.
            const test::BackendUser user = test::LocalBackend::shared().createUser();
            start();
            ASSERT_TRUE(shows(u"auth-screen"_s));
            signIn(user.email, user.password);
        }
        ASSERT_TRUE(waitFor([this] { return screen() != nullptr; }));
    }

    // Looked up at each call, not kept, because restart() leaves a different screen to be found.
    [[nodiscard]] CalendarScreen *screen() const { return m_app->findChild<CalendarScreen *>(); }

    // The bar's "새 일정" at this width.
    void tapNewEntry()
    {
        QWidget *button = screen()->findChild<QWidget *>(u"calendar.new"_s);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        m_pointer.tap(button);
        settle(*m_scheduler);
    }

    [[nodiscard]] QString message() const { return MessageBar::of(screen())->currentText(); }

    [[nodiscard]] QList<Event> stored() const { return container().read(eventsProvider).latestOr({}); }

    // Matches the title kTitle as well as the day, so an entry that has been renamed is no longer
    // found here.
    [[nodiscard]] std::optional<Event> storedOn(const QDate &day) const
    {
        const QList<Event> all = stored();
        const auto found = std::find_if(all.begin(), all.end(), [&day](const Event &event) {
            return event.title == kTitle && event.startAt.date() == day;
        });
        return found == all.end() ? std::nullopt : std::optional<Event>(*found);
    }

    // The shown month's days whose cells carry the entry.
    [[nodiscard]] std::set<QDate> daysShowingTheEntry() const
    {
        const QDate focused = screen()->focusedDay();
        std::set<QDate> days;
        for (const WideDayCell *cell : m_app->findChildren<WideDayCell *>()) {
            const WideDayCellData &data = cell->cellData();
            // Hidden cells and days of a neighbouring month are passed over, so a day counts only
            // on its own month's page.
            if (!cell->isVisible() || data.day.month() != focused.month() || data.day.year() != focused.year())
                continue;
            if (std::any_of(data.chipEvents.begin(), data.chipEvents.end(),
                            [](const Event &event) { return event.title == kTitle; }))
                days.insert(data.day);
        }
        return days;
    }

    // Every month from today's to the repeat's last, paged through with the grid's arrow, and back.
    [[nodiscard]] std::set<QDate> daysShowingTheEntryUntil(const QDate &last)
    {
        std::set<QDate> days;
        while (true) {
            const std::set<QDate> month = daysShowingTheEntry();
            days.insert(month.begin(), month.end());
            const QDate focused = screen()->focusedDay();
            // Year and month become one running number, so the comparison also holds across a new
            // year: March 2025 is 24303 and June 24306, which makes three taps on the arrow;
            // December 2025 and January 2026 are 24312 and 24313.
            if (focused.year() * 12 + focused.month() >= last.year() * 12 + last.month())
                break;
            tap(u"month-next"_s);
        }
        tap(u"calendar.today"_s);
        return days;
    }

    [[nodiscard]] double ringOf(const QString &dayKey) const
    {
        const auto *ring = find<ProgressRing>(u"wide-ring-"_s + dayKey);
        // -1 lies outside the progress values compared here, so a missing ring is not mistaken for
        // an empty one at 0.
        return ring == nullptr ? -1 : ring->progress();
    }

    void selectDay(const QString &dayKey) { tap(u"wide-cell-"_s + dayKey); }

    [[nodiscard]] bool tileShows(const QString &eventId, const QString &runLine) const
    {
        const QList<QWidget *> tiles = m_app->findChildren<QWidget *>(u"event-tile-"_s + eventId);
        // No tile and two tiles for one id both count as not shown, so a waitFor around this goes
        // on polling until exactly one is left.
        if (tiles.size() != 1)
            return false;
        const auto *line = tiles.front()->findChild<TextView *>(u"run-line"_s);
        return line != nullptr && line->isVisible() && line->text() == runLine;
    }

    void longPress(const QString &key)
    {
        QWidget *widget = find(key);
        ASSERT_NE(widget, nullptr);
        // The hold outlasts the platform's press-and-hold interval by 100 ms. The wait is qWait
        // because it keeps the event loop running; a plain sleep would stop the timers that notice
        // a long press.
        const auto hold = std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
        m_pointer.longPress(widget, hold,
                            [](std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); });
        settle(*m_scheduler);
    }

    // What the flow leaves, as the tab shows it after any start.
    void expectShownAsLeft(const std::set<QDate> &copies, const QString &runningId)
    {
        ASSERT_TRUE(waitFor([&] { return stored().size() == static_cast<qsizetype>(copies.size()); }));
        EXPECT_EQ(screen()->grid()->view()->title(), u"2025년 3월"_s);
        EXPECT_EQ(daysShowingTheEntryUntil(*copies.rbegin()), copies);
        EXPECT_TRUE(waitFor([&] { return ringOf(u"2025-3-14"_s) == 1.0; })) << "the one entry that day is done";
        EXPECT_EQ(ringOf(u"2025-3-12"_s), 0.0);
        EXPECT_TRUE(waitFor([&] { return has(u"memo-mark-2025-3-20"_s); }));
        EXPECT_TRUE(waitFor([&] { return tileShows(runningId, u"25분 했어요"_s); }));
        selectDay(u"2025-3-20"_s);
        EXPECT_EQ(screen()->dayPanel()->listData().memo, u"꽃 사기"_s);
        tap(u"calendar.today"_s);
    }

    // As a member it fixes the clock before the test body starts the program, so today is
    // Wednesday 12 March from the first frame.
    test::FixedNow m_now{QDateTime(kToday, QTime(14, 20))};
    test::Pointer m_pointer;
};

TEST_P(CalendarFlow, AWeeklySeriesDoneMarkRunAndMemoAreShownAndStayAfterARestart)
{
    startHome();
    EXPECT_EQ(screen()->grid()->view()->title(), u"2025년 3월"_s);

    tapNewEntry();
    auto *editor = m_app->findChild<EventEditor *>();
    ASSERT_NE(editor, nullptr);
    typeInto(find<QLineEdit>(u"editor-title"_s), kTitle);
    m_pointer.tap(test::findByName(editor, u"반복 추가"_s));
    // The repeat begins with the start's weekday, Wednesday, already chosen; this tap adds Friday.
    m_pointer.tap(test::findByName(editor, u"금"_s));
    settle(*m_scheduler);
    EXPECT_EQ(find<TextView>(u"editor-repeat-count"_s)->text(), u"처음 일정을 포함해 모두 27개의 일정이 만들어져요"_s);
    tap(u"editor-save"_s);

    // Wednesdays and Fridays from today until three months on.
    std::set<QDate> copies;
    // The expected days are worked out apart from the form: 14 Wednesdays from 12 March to 11 June
    // and 13 Fridays from 14 March to 6 June, the 27 of the count line. The end, 12 June, is a
    // Thursday and adds none.
    for (QDate day = kToday; day <= kToday.addMonths(3); day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Wednesday || day.dayOfWeek() == Qt::Friday)
            copies.insert(day);
    }
    ASSERT_TRUE(waitFor([&] { return stored().size() == static_cast<qsizetype>(copies.size()); }));
    EXPECT_TRUE(waitFor([&] { return m_app->findChild<EventEditor *>() == nullptr; })) << "the editor closed";
    EXPECT_EQ(daysShowingTheEntryUntil(*copies.rbegin()), copies);

    selectDay(u"2025-3-14"_s);
    EXPECT_EQ(ringOf(u"2025-3-14"_s), 0.0);
    const std::optional<Event> friday = storedOn(QDate(2025, 3, 14));
    ASSERT_TRUE(friday);
    QWidget *tile = find(u"event-tile-"_s + friday->id);
    ASSERT_NE(tile, nullptr);
    // A tap on the tile marks its entry done, and as the only one that day it takes the ring from
    // 0 to 1.
    m_pointer.tap(tile, QPoint(60, 20));
    EXPECT_TRUE(waitFor([&] { return ringOf(u"2025-3-14"_s) == 1.0; }));

    tap(u"calendar.today"_s);
    const std::optional<Event> wednesday = storedOn(kToday);
    ASSERT_TRUE(wednesday);
    // A swipe to the left starts the run, one to the right stops it.
    test::swipeTile(m_pointer, m_app.get(), wednesday->id, -90);
    EXPECT_TRUE(waitFor([&] { return message() == u"수영 시작했어요"_s; })) << message().toStdString();
    // The clock moves only after the start message, so the run begins at 14:20 and ends at 14:45,
    // the 25 minutes of the second message. The wait below makes sure the start is stored before
    // the swipe that stops it.
    m_now.set(QDateTime(kToday, QTime(14, 45)));
    ASSERT_TRUE(waitFor([&] { return storedOn(kToday)->startedAt.has_value(); }));
    test::swipeTile(m_pointer, m_app.get(), wednesday->id, 90);
    EXPECT_TRUE(waitFor([&] { return message() == u"수영 끝냈어요 · 25분"_s; })) << message().toStdString();

    longPress(u"wide-cell-2025-3-20"_s);
    ASSERT_TRUE(waitFor([&] {
        const auto *field = m_app->findChild<QPlainTextEdit *>(u"memo-field"_s);
        // A read-only field ignores typed keys, so the text would be lost if typing began before
        // the field opens for writing.
        return field != nullptr && !field->isReadOnly();
    }));
    typeInto(find(u"memo-field"_s), u"꽃 사기"_s);
    tap(u"memo-close"_s);

    expectShownAsLeft(copies, wednesday->id);
    restart();
    ASSERT_TRUE(waitFor([this] { return screen() != nullptr; }));
    expectShownAsLeft(copies, wednesday->id);
}

// The same road with the keyboard alone: Tab, the arrows, Enter, Space, the tile's keys and the menu key.
class CalendarKeyboardRoad : public CalendarFlow
{
protected:
    // To the focused control, or to the window while nothing has the focus yet.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : m_app.get(), key, modifiers);
    }

    // Whether the keyboard is on the entry's tile, drawn as running or not.
    [[nodiscard]] bool onTileOf(const QString &id, EventRunState state) const
    {
        const auto *tile = qobject_cast<const EventTile *>(QApplication::focusWidget());
        return tile != nullptr && tile->shownEvent().id == id && tile->shownEvent().runState() == state;
    }

    void pressAndSettle(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(key, modifiers);
        settle(*m_scheduler);
    }

    // Tabs on until the focus is on the widget keyed `key`; every stop on the way shows that it has it.
    void tabTo(const QString &key)
    {
        // The bound turns an unreachable widget into a failure instead of an endless loop. Nothing
        // is pressed when the focus is already there.
        for (int stop = 0; stop < 80; ++stop) {
            const QWidget *focused = QApplication::focusWidget();
            if (focused != nullptr && focused->objectName() == key)
                return;
            press(Qt::Key_Tab);
            test::settleEvents();
        }
        FAIL() << "Tab never reached " << key.toStdString();
    }

    [[nodiscard]] QString focusedKey() const
    {
        const QWidget *focused = QApplication::focusWidget();
        return focused == nullptr ? QString() : focused->objectName();
    }
};

TEST_P(CalendarKeyboardRoad, SelectAddEditMarkDoneStartStopDeleteAndWriteAMemoWithoutAPointer)
{
    startHome();
    m_app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_app.get()));
    // The month: its days are one Tab stop, the arrows move the selected day.
    tabTo(u"month-days"_s);
    pressAndSettle(Qt::Key_Right);
    pressAndSettle(Qt::Key_Right);
    // Two steps to the right from the 12th. The new entry and the memo at the end both land on
    // this selected day.
    EXPECT_EQ(container().read(selectedDayProvider), QDate(2025, 3, 14));

    // Add: "새 일정", the title typed at once, Enter.
    tabTo(u"calendar.new"_s);
    pressAndSettle(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return m_app->findChild<EventEditor *>() != nullptr; }));
    EXPECT_EQ(focusedKey(), u"editor-title"_s);
    typeInto(QApplication::focusWidget(), kTitle);
    pressAndSettle(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return storedOn(QDate(2025, 3, 14)).has_value(); }));
    ASSERT_TRUE(waitFor([this] { return m_app->findChild<EventEditor *>() == nullptr; }));
    // Taken while the entry still has its first title: after the rename storedOn no longer finds
    // it, and the later steps go by this id or by the whole list.
    const QString id = storedOn(QDate(2025, 3, 14))->id;

    // Mark done with Space; the tile made anew keeps the keyboard.
    tabTo(u"event-tile-"_s + id);
    pressAndSettle(Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return storedOn(QDate(2025, 3, 14))->done; }));
    EXPECT_TRUE(waitFor([&] { return focusedKey() == u"event-tile-"_s + id; })) << focusedKey().toStdString();

    // Edit with F2: a new title over the old one, Enter saves from it.
    pressAndSettle(Qt::Key_F2);
    ASSERT_TRUE(waitFor([this] { return m_app->findChild<EventEditor *>() != nullptr; }));
    tabTo(u"editor-title"_s);
    typeInto(QApplication::focusWidget(), u"수영 강습"_s);
    pressAndSettle(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] {
        const QList<Event> all = stored();
        return all.size() == 1 && all.front().title == u"수영 강습"_s;
    }));

    // Start and stop with the swipe's keys.
    tabTo(u"event-tile-"_s + id);
    pressAndSettle(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return message() == u"수영 강습 시작했어요"_s; })) << message().toStdString();
    // The run follows the clock, not the entry's date: the entry is on the 14th, yet its 25
    // minutes are measured on the 12th.
    m_now.set(QDateTime(kToday, QTime(14, 45)));
    ASSERT_TRUE(waitFor([&] { return onTileOf(id, EventRunState::running); }));
    pressAndSettle(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return message() == u"수영 강습 끝냈어요 · 25분"_s; })) << message().toStdString();

    // Delete: the editor's "이 일정 삭제", then Enter on the question.
    ASSERT_TRUE(waitFor([&] { return onTileOf(id, EventRunState::ended); }));
    pressAndSettle(Qt::Key_F2);
    ASSERT_TRUE(waitFor([this] { return m_app->findChild<EventEditor *>() != nullptr; }));
    tabTo(u"editor-delete"_s);
    pressAndSettle(Qt::Key_Return);
    // The first Enter presses the delete button, the second answers the question it opens.
    pressAndSettle(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return stored().isEmpty(); }));

    // A memo: the menu key on the month opens the pad with the focus in its field; Escape keeps it.
    tabTo(u"month-days"_s);
    QWidget *month = QApplication::focusWidget();
    // Built by hand with the Keyboard reason, so the month takes it as a request from the menu key
    // and not from a right click. sendEvent delivers it before returning, so the event may live on
    // the stack.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4), month->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(month, &menuKey);
    settle(*m_scheduler);
    ASSERT_TRUE(waitFor([this] { return focusedKey() == u"memo-field"_s; }));
    typeInto(QApplication::focusWidget(), u"꽃 사기"_s);
    pressAndSettle(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([this] {
        const QList<DayNote> notes = container().read(notesProvider).latestOr({});
        return notes.size() == 1 && notes.front().text == u"꽃 사기"_s && notes.front().day == QDate(2025, 3, 14);
    }));
}

// GoogleTest does not hand a base fixture's instantiations down, so this suite needs its own
// although it derives from CalendarFlow.
INSTANTIATE_TEST_SUITE_P(OnThisDevice, CalendarKeyboardRoad, ::testing::Values(Store::local),
                         [](const ::testing::TestParamInfo<Store> &) { return "OnThisDevice"; });

INSTANTIATE_TEST_SUITE_P(Stores, CalendarFlow, ::testing::Values(Store::local, Store::backend),
                         [](const ::testing::TestParamInfo<Store> &store) {
                             // GoogleTest requires a distinct name for each parameter, made of
                             // letters, digits and underscores; a new Store value needs its own
                             // branch here.
                             return store.param == Store::local ? "OnThisDevice" : "SignedIn";
                         });

} // namespace
} // namespace velto
