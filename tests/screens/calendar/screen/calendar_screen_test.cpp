/*
 * Exercises the calendar tab end to end through its widgets, then checks the day functions beneath
 * it without any window. A screen test fills the local store where it needs entries, calls open(),
 * acts by tap, swipe, key or long press, and compares what the day panel and the grid hold with
 * what the store kept. The screen and the store share one container, so a write reaches the
 * widgets through its providers, and the helpers let the event loop settle before anything is
 * read. The CalendarDays tests at the end call the message, filter and quick-add functions
 * directly with fixed dates.
 */
#include "calendar_tab_fixture.h"
#include "models/local_time.h"
#include "models/photo_file_name.h"
#include "providers/calendar/calendar_state_providers.h"
#include "screens/calendar/day_buckets.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/day_list/event_tile.h"
#include "screens/calendar/day_list/inline_add.h"
#include "screens/calendar/day_list/section_header.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_days.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/gui/pointer.h"
#include "support/test_records.h"
#include "tile_swipe.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/frame/navigator.h"
#include "widgets/photo/photo_thumb.h"
#include "widgets/scroll/overlay_scroll_bar.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// Wednesday 12 March 2025. The fixture's clock stands at 14:20 on this day, so entries stored on
// it appear in the panel without a day being selected first.
const QDate kToday = test::kCalendarToday;

// The calendar tab in a window as the program makes it.
class CalendarScreenTest : public test::CalendarTabTest
{
protected:
    // Anything stored before this call is already there when the screen is built. Tests that need
    // several sizes call it once and resize afterwards, so that the same screen goes through the
    // change.
    void open(QSize size = {1280, 720})
    {
        m_screen = new CalendarScreen(*m_container);
        show(m_screen, size);
    }

    // The shown widget with that key.
    [[nodiscard]] QWidget *shown(const QString &key) const
    {
        // The search also finds hidden widgets, and a key may belong to one of those, so the first
        // match that is not hidden within the window is taken.
        for (QWidget *widget : m_window->findChildren<QWidget *>(key)) {
            if (widget->isVisibleTo(m_window.get()))
                return widget;
        }
        return nullptr;
    }

    // Read from the panel's list data in its own order, so comparing the result checks the sorting
    // as well as the contents.
    [[nodiscard]] QStringList panelTitles() const
    {
        QStringList titles;
        for (const Event &event : m_screen->dayPanel()->listData().events)
            titles.append(event.title);
        return titles;
    }

    // A negative dx starts the entry and a positive one stops it. Settling afterwards lets the
    // stored entry and the message catch up before the test reads them.
    void swipe(const QString &eventId, int dx)
    {
        test::swipeTile(m_pointer, m_window.get(), eventId, dx);
        settle();
    }

    [[nodiscard]] Event storedEntry(const QString &id) const
    {
        // stored() returns a new list on each call, so one copy is held here: begin and end must
        // come from the same list, and the found iterator must outlive the search.
        const QList<Event> all = stored();
        const auto found = std::find_if(all.begin(), all.end(), [&id](const Event &event) { return event.id == id; });
        // An id that is not stored gives a default Event, whose start and end of run are empty.
        return found == all.end() ? Event{} : *found;
    }

    // Null until open() runs. The tests that loop over window sizes use that to open on the first
    // pass and resize on the later ones.
    CalendarScreen *m_screen = nullptr;
};

TEST_F(CalendarScreenTest, TheGridAndPanelStandSideBySideFromEightHundredPixels)
{
    struct Case {
        int width;
        bool wide;
    };
    // The first width opens the screen and the others resize it, so the layout switches while
    // live: 799 narrow, 800 wide, 400 narrow again, 1280 wide again.
    for (const Case c : {Case{799, false}, Case{800, true}, Case{400, false}, Case{1280, true}}) {
        if (m_screen == nullptr)
            open({c.width, 720});
        else
            resizeWindow({c.width, 720});
        EXPECT_EQ(m_screen->isWide(), c.wide) << c.width;
        const QWidget *add = shown(u"calendar.new"_s);
        ASSERT_NE(add, nullptr) << c.width;
        // Compares two truths: the name must be there when narrow and must be absent when wide, so
        // one line covers both layouts.
        EXPECT_EQ(add->accessibleName() == u"일정 추가"_s, !c.wide) << "the floating button only when narrow";
        // Hidden widgets count here too, so a layout switch that merely hid the old button and
        // made another would fail.
        EXPECT_EQ(m_window->findChildren<QWidget *>(u"calendar.new"_s).size(), 1) << "the tour finds one " << c.width;
        EXPECT_EQ(m_screen->dayPanel()->listData().embedded, !c.wide);
        if (c.wide) {
            EXPECT_EQ(m_screen->dayPanel()->width(), CalendarScreen::panelWidth);
        }
        // Only the wide grid is given a height to fill. When narrow, the grid and the panel scroll
        // together and the height stays unset.
        EXPECT_EQ(m_screen->grid()->gridData().availableHeight.has_value(), c.wide);
    }
}

TEST_F(CalendarScreenTest, TheBarsLastActionKeepsOnlyTheBarsMarginToTheEdge)
{
    // The last action differs by layout: when narrow the add button floats outside the bar, which
    // leaves "오늘" at its end; when wide the add button ends the bar.
    for (const auto &[width, key] : {std::pair{400, u"calendar.today"_s}, std::pair{1280, u"calendar.new"_s}}) {
        if (m_screen == nullptr)
            open({width, 800});
        else
            resizeWindow({width, 800});
        const QWidget *last = shown(key);
        ASSERT_NE(last, nullptr);
        // The point at x = width lies just past the button's right side. In a window 1280 wide it
        // must map to 1264, which leaves 16.
        EXPECT_EQ(m_window->width() - last->mapTo(m_window.get(), QPoint(last->width(), 0)).x(), 16) << width;
    }
}

TEST_F(CalendarScreenTest, NarrowContentScrollsClearOfTheFloatingButtonAndShowsABarOnlyWhenItOverflows)
{
    QList<Event> busy;
    // Six entries an hour apart, from 08:00 to 13:00, make the content taller than the 800 px
    // window.
    for (int i = 0; i < 6; ++i)
        busy.append(entry(u"e%1"_s.arg(i), u"일정 %1"_s.arg(i), kToday, std::nullopt, QTime(8 + i, 0)));
    store(busy);
    open({400, 800});
    QWidget *scroll = m_screen->dayPanel();
    // In the narrow layout the panel does not scroll by itself, so the scroll area is looked for
    // among its ancestors. The loop ends with null if there is none.
    while (scroll != nullptr && qobject_cast<QScrollArea *>(scroll) == nullptr)
        scroll = scroll->parentWidget();
    ASSERT_NE(scroll, nullptr);
    const auto bar = [scroll] { return static_cast<QScrollArea *>(scroll)->verticalScrollBar(); };
    const OverlayScrollBar *shownBar = OverlayScrollBar::of(static_cast<QScrollArea *>(scroll));
    ASSERT_NE(shownBar, nullptr);
    EXPECT_TRUE(shownBar->isVisible());
    EXPECT_EQ(static_cast<QScrollArea *>(scroll)->widget()->width(), scroll->width())
        << "the bar lies over the content, which keeps its width";
    // At the very end of the scroll range the panel's bottom must lie at or above the button's
    // top, or the last entry would stay covered with no way to scroll it clear.
    bar()->setValue(bar()->maximum());
    settle();
    const QWidget *add = shown(u"calendar.new"_s);
    ASSERT_NE(add, nullptr);
    const QWidget *panel = m_screen->dayPanel();
    EXPECT_LE(panel->mapTo(m_window.get(), QPoint(0, panel->height())).y(),
              add->mapTo(m_window.get(), QPoint(0, 0)).y());

    // The same screen grows to a height that holds all six entries, so the bar has to react to the
    // resize and not just to how it was first shown.
    m_window->resize(400, 2000);
    settle();
    EXPECT_FALSE(shownBar->isVisible()) << "all of it fits";
}

TEST_F(CalendarScreenTest, AnEntryAddedInTheEditorShowsInTheGridAndThePanel)
{
    open();
    tap(shown(u"calendar.new"_s));
    auto *title = test::findByKey<QLineEdit>(m_window.get(), u"editor-title"_s);
    ASSERT_NE(title, nullptr);
    title->setText(u"산책"_s);
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(panelTitles(), QStringList{u"산책"_s});
    EXPECT_EQ(m_screen->grid()->gridData().events.size(), 1);
    // The id is made when the entry is saved, so the tile's key can only be built from the stored
    // entry.
    EXPECT_NE(m_window->findChild<QWidget *>(u"event-tile-"_s + stored().front().id), nullptr);
}

// Editing a stored entry from its tile once freed the entry's texts twice on the way out of the
// editor (a capturing lambda built inside a co_await).
TEST_F(CalendarScreenTest, AnEntryEditedFromItsTileIsSavedInPlace)
{
    store({entry(u"walk"_s, u"산책"_s, kToday)});
    open();
    // The edit button carries the same key on every tile, so it is looked up inside this entry's
    // tile.
    tap(test::findByKey(m_window.get(), u"event-tile-walk"_s)->findChild<QWidget *>(u"event-edit"_s));
    auto *title = test::findByKey<QLineEdit>(m_window.get(), u"editor-title"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"산책"_s);
    title->setText(u"저녁 산책"_s);
    tap(test::findByKey(m_window.get(), u"editor-save"_s));
    // One stored entry, still with the id "walk", shows that the save replaced the entry and did
    // not add a second one.
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().front().id, u"walk"_s);
    EXPECT_EQ(panelTitles(), QStringList{u"저녁 산책"_s});
}

TEST_F(CalendarScreenTest, DeletingASeriesFromOneOfItsEntriesRemovesEveryCopy)
{
    Event first = entry(u"a"_s, u"수영"_s, kToday);
    Event second = entry(u"b"_s, u"수영"_s, kToday.addDays(7));
    // The two copies lie a week apart, on 12 and 19 March, and share only this series id with each
    // other. The third entry has none and must survive.
    first.seriesId = second.seriesId = u"swim"_s;
    store({first, second, entry(u"other"_s, u"독서"_s, kToday)});
    open();
    tap(test::findByKey(m_window.get(), u"event-tile-a"_s)->findChild<QWidget *>(u"event-edit"_s));
    tap(test::findByKey(m_window.get(), u"editor-delete"_s));
    tap(test::findByKey(m_window.get(), u"delete-series"_s));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().front().id, u"other"_s);
    EXPECT_EQ(panelTitles(), QStringList{u"독서"_s});
}

TEST_F(CalendarScreenTest, AMemoTypedOnALongPressedDayIsSavedAndMarked)
{
    open();
    // Cell and mark keys write month and day without leading zeros, while the grid's memoDays
    // further down holds padded ISO dates: "2025-3-20" against "2025-03-20".
    QWidget *cell = m_window->findChild<QWidget *>(u"wide-cell-2025-3-20"_s);
    ASSERT_NE(cell, nullptr);
    // The platform decides how long a hold must last, so the press goes 100 ms beyond its
    // interval.
    const auto hold = std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    // The wait has to run the event loop, since the long press is noticed by a timer; a plain
    // sleep would block it.
    m_pointer.longPress(cell, hold,
                        [](std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); });
    settle();
    EXPECT_EQ(m_container->read(selectedDayProvider), QDate(2025, 3, 20));
    auto *field = test::findByKey<QPlainTextEdit>(m_window.get(), u"memo-field"_s);
    ASSERT_NE(field, nullptr);
    field->setPlainText(u"꽃 사기"_s);
    // Closing the sheet is what saves the memo; there is no separate save step.
    tap(test::findByKey(m_window.get(), u"memo-close"_s));
    EXPECT_EQ(m_screen->dayPanel()->listData().memo, u"꽃 사기"_s);
    EXPECT_TRUE(m_screen->grid()->gridData().memoDays.contains(u"2025-03-20"_s));
    EXPECT_NE(m_window->findChild<QWidget *>(u"memo-mark-2025-3-20"_s), nullptr);
}

TEST_F(CalendarScreenTest, AnEntryAddedInThePanelOnADayWithoutMidnightIsStoredAndListed)
{
    // Where the clock skips midnight, 9 March 2025 begins at 01:00.
    const QDate spring(2025, 3, 9);
    // The entry has no theme, so it falls in the "__none__" section, whose header gives the add
    // button used below.
    store({entry(u"walk"_s, u"산책"_s, spring)});
    open();
    tap(m_window->findChild<QWidget *>(u"wide-cell-2025-3-9"_s));
    ASSERT_EQ(m_container->read(selectedDayProvider), spring);
    tap(test::findByKey<SectionHeader>(m_window.get(), u"section-__none__"_s)->addButton());
    auto *row = test::findByKey<InlineAdd>(m_window.get(), u"inline-add-__none__"_s);
    ASSERT_NE(row, nullptr);
    row->field()->setText(u"장보기"_s);
    row->submit();
    // Submitting stores the entry in the background, so the test waits for the second one. If it
    // never comes, the message on screen is printed as the likely reason.
    ASSERT_TRUE(settleUntil([this] { return stored().size() == 2; })) << messageText().toStdString();
    EXPECT_EQ(messageText(), QString());
    const QList<Event> all = stored();
    const auto added =
        std::find_if(all.begin(), all.end(), [](const Event &event) { return event.title == u"장보기"_s; });
    ASSERT_NE(added, all.end());
    EXPECT_TRUE(added->allDay);
    // Compared with dayStart() and not with 00:00, a time this date does not have in a zone that
    // skips midnight. Elsewhere the two are the same.
    EXPECT_EQ(added->startAt, dayStart(spring));
    // The new all-day entry comes before the 09:00 one, although it was added later.
    EXPECT_EQ(panelTitles(), (QStringList{u"장보기"_s, u"산책"_s}));
}

TEST_F(CalendarScreenTest, TheThemeFilterNarrowsTheListButNotTheCounts)
{
    store({entry(u"a"_s, u"회의"_s, kToday, u"work"_s), entry(u"b"_s, u"요가"_s, kToday, u"rest"_s)});
    open();
    m_container->notifier(themeFilterProvider).select(u"work"_s);
    settle();
    EXPECT_EQ(panelTitles(), QStringList{u"회의"_s});
    // The total is counted before the theme filter applies: one entry is listed, yet both are
    // counted.
    EXPECT_EQ(m_screen->dayPanel()->listData().counts.total, 2);
    EXPECT_EQ(m_screen->grid()->gridData().themeFilter, u"work"_s);
    // No theme means no filter, so both entries return.
    m_container->notifier(themeFilterProvider).select(std::nullopt);
    settle();
    EXPECT_EQ(panelTitles(), (QStringList{u"회의"_s, u"요가"_s}));
}

TEST_F(CalendarScreenTest, APagedMonthIsForgottenWithTheScreenButTheSelectedDayIsKept)
{
    open();
    tap(m_window->findChild<QWidget *>(u"month-next"_s));
    // Paging moves the screen's focused day to the first of the next month; the selected day
    // changes only with the tap on a cell below.
    EXPECT_EQ(m_screen->focusedDay(), QDate(2025, 4, 1));
    tap(m_window->findChild<QWidget *>(u"wide-cell-2025-4-9"_s));
    EXPECT_EQ(m_container->read(selectedDayProvider), QDate(2025, 4, 9));
    EXPECT_EQ(m_screen->dayPanel()->listData().day, QDate(2025, 4, 9));

    // Its body is built once it has its size, as when the program shows it.
    CalendarScreen again(*m_container);
    // This second screen reads the same container, so it finds the selected day there, while its
    // focused day starts afresh at today.
    again.resize(kWideWindow);
    again.show();
    EXPECT_EQ(again.focusedDay(), kToday);
    EXPECT_EQ(again.dayPanel()->listData().day, QDate(2025, 4, 9));

    // "오늘" has to undo both: the grid pages back from April to March, and the selected day returns
    // to the 12th.
    tap(m_window->findChild<QWidget *>(u"calendar.today"_s));
    EXPECT_EQ(m_screen->grid()->view()->title(), u"2025년 3월"_s);
    EXPECT_EQ(m_container->read(selectedDayProvider), kToday);
}

TEST_F(CalendarScreenTest, SwipingATileStartsAndStopsItsEntryAndSaysSo)
{
    store({entry(u"swim"_s, u"수영"_s, kToday), entry(u"read"_s, u"독서"_s, kToday, std::nullopt, QTime(11, 0))});
    open();
    // Equals the time the fixture's clock starts at. Changing this variable moves only the
    // expected value; m_now.set() moves the clock the program reads, so the two go together.
    QDateTime now(kToday, QTime(14, 20));
    swipe(u"read"_s, -90);
    EXPECT_EQ(storedEntry(u"read"_s).startedAt, now);
    EXPECT_EQ(messageText(), u"독서 시작했어요"_s);

    now = now.addSecs(5 * 60);
    m_now.set(now);
    // Starting one entry at 14:25 while another runs ends the running one, and the message names
    // both.
    swipe(u"swim"_s, -90);
    EXPECT_EQ(messageText(), u"수영 시작했어요 · 독서은(는) 끝났어요"_s);
    EXPECT_TRUE(storedEntry(u"read"_s).endedAt.has_value()) << "one entry runs at a time";

    now = now.addSecs(42 * 60);
    m_now.set(now);
    // Swum from 14:25 to 15:07, which gives the 42 minutes in the message.
    swipe(u"swim"_s, 90);
    EXPECT_EQ(storedEntry(u"swim"_s).endedAt, now);
    EXPECT_EQ(messageText(), u"수영 끝냈어요 · 42분"_s);
}

// The keyboard on "오늘", a right click on a tile and "시작" from its menu: the keyboard's place
// moves to the tile and stays on the tile drawn anew for the running entry.
TEST_F(CalendarScreenTest, StartingFromATilesMenuLeavesTheKeyboardOnTheTile)
{
    store({entry(u"swim"_s, u"수영"_s, kToday)});
    open();
    m_window->activateWindow();
    // Keyboard focus is only given in an active window, so the test cannot go on before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QWidget *today = shown(u"calendar.today"_s);
    ASSERT_NE(today, nullptr);
    // The window's first control may hold the focus already, given by no key.
    today->clearFocus();
    // The reason matters: focus given by Tab shows the ring. Setting focus on a widget that
    // already has it does nothing, hence the clearing first.
    today->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(showsFocusRing(*today));
    QWidget *tile = m_window->findChild<QWidget *>(u"event-tile-swim"_s);
    ASSERT_NE(tile, nullptr);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20), tile->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(tile, &rightClick);
    settle();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Nothing need be highlighted when the menu opens, so a null action counts as not there yet.
    // Matching by text keeps the test independent of the action's position.
    while (menu->activeAction() == nullptr || menu->activeAction()->text() != u"시작"_s)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    ASSERT_TRUE(storedEntry(u"swim"_s).startedAt.has_value());
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), u"event-tile-swim"_s);
    // Storing the start rebuilds the tile, so the old pointer may no longer point to a widget; it
    // is compared by address and not followed.
    EXPECT_NE(focused, tile) << "the tile drawn anew";
    EXPECT_TRUE(showsFocusRing(*focused));
    EXPECT_FALSE(showsFocusRing(*today));
}

TEST_F(CalendarScreenTest, ASwipeThatDoesNotFitTheRunStateChangesNothingAndSaysWhy)
{
    store({entry(u"swim"_s, u"수영"_s, kToday)});
    open();
    // A stop swipe on an entry that never ran: the reason is shown and no start time is stored.
    swipe(u"swim"_s, 90);
    EXPECT_EQ(messageText(), u"아직 시작 전이에요"_s);
    EXPECT_FALSE(storedEntry(u"swim"_s).startedAt.has_value());
}

TEST_F(CalendarScreenTest, PhotosAttachedFromATileAreCountedAndShownOnIt)
{
    store({entry(u"walk"_s, u"산책"_s, kToday)});
    open();
    attachFromTile(u"walk"_s, 2);
    EXPECT_EQ(messageText(), u"사진 2장을 담았어요"_s);
    // Both pictures come from a single visit to the library.
    EXPECT_EQ(m_picker->calls, 1);
    EXPECT_NE(m_window->findChild<QWidget *>(u"event-photo-walk"_s), nullptr);
    // Once the entry has a photo, the preview takes the add button's place on the tile.
    EXPECT_EQ(m_window->findChild<QWidget *>(u"add-photo-walk"_s), nullptr);
}

// On a second device an entry's photo arrives before its files: its preview shows the picture
// once the files are fetched and the photo-files version moves on.
TEST_F(CalendarScreenTest, AnEntrysPhotoShowsOnceItsFilesAreFetched)
{
    store({entry(u"walk"_s, u"산책"_s, kToday)});
    DayPhoto photo = test::plainPhoto(kToday, QDateTime(kToday, QTime(10, 0)));
    photo.fileName = newPhotoFileName();
    photo.eventId = u"walk"_s;
    // Only the photo's record is stored, with a file name that no file has yet.
    test::waitForTask(m_container->read(photoRepositoryProvider)->addAll({photo}));
    open();
    // Looked up again at each call, because the tile may be rebuilt while the test waits.
    const auto thumb = [this]() -> PhotoThumb * {
        QWidget *preview = m_window->findChild<QWidget *>(u"event-photo-walk"_s);
        return preview == nullptr ? nullptr : preview->findChild<PhotoThumb *>();
    };
    // The failed read has to be seen first; otherwise the last check could pass without the
    // preview ever having recovered.
    ASSERT_TRUE(settleUntil([&] { return thumb() != nullptr && thumb()->state() == CoverPicture::State::unreadable; }));

    // What the download does: the files, then the version.
    const std::shared_ptr<PhotoStore> files = m_container->read(photoStoreProvider);
    const QByteArray jpeg = test::encoded(test::quarters({400, 300}), "jpeg");
    test::waitForTask(files->writeNamed(thumbFileName(photo.fileName), jpeg));
    test::waitForTask(files->writeNamed(photo.fileName, jpeg));
    // Moved on only after both files are written: the preview tries again on this change, and
    // would find nothing if it came earlier.
    m_container->notifier(photoFilesVersionProvider).bump();
    EXPECT_TRUE(settleUntil([&] { return thumb() != nullptr && thumb()->state() == CoverPicture::State::shown; }));
}

TEST(CalendarDays, RunMessagesNameTheEntryAndTheOneItEnded)
{
    EXPECT_EQ(startMessage(u"수영"_s, std::nullopt), u"수영 시작했어요"_s);
    // The particle is written in both forms, "은(는)", so it fits a title whatever sound it ends in.
    EXPECT_EQ(startMessage(u"수영"_s, u"독서"_s), u"수영 시작했어요 · 독서은(는) 끝났어요"_s);
    EXPECT_EQ(stopMessage(u"수영"_s, 42), u"수영 끝냈어요 · 42분"_s);
    EXPECT_EQ(stopMessage(u"수영"_s, 0), u"수영 끝냈어요 · 0분"_s);
}

TEST(CalendarDays, ADaysEntriesAreThoseSpanningItAllDayFirst)
{
    const auto timed = [](const QString &id, const QDateTime &start, const QDateTime &end) {
        return Event{.id = id, .title = id, .startAt = start, .endAt = end, .themeId = u"work"_s};
    };
    const QDate before = kToday.addDays(-1);
    // The list is not in the expected order, so the cases check sorting too. The timed entry
    // ending at exactly 00:00 today belongs to yesterday alone; the one ending at 01:00 belongs to
    // both days.
    const QList<Event> events{
        timed(u"morning"_s, QDateTime(kToday, QTime(9, 0)), QDateTime(kToday, QTime(10, 0))),
        timed(u"to-midnight"_s, QDateTime(before, QTime(22, 0)), QDateTime(kToday, QTime(0, 0))),
        timed(u"past-midnight"_s, QDateTime(before, QTime(22, 0)), QDateTime(kToday, QTime(1, 0))),
        Event{.id = u"trip"_s,
              .startAt = QDateTime(kToday.addDays(-2), QTime(0, 0)),
              .endAt = QDateTime(kToday.addDays(1), QTime(0, 0)),
              .allDay = true},
        timed(u"tomorrow"_s, QDateTime(kToday.addDays(1), QTime(8, 0)), QDateTime(kToday.addDays(1), QTime(9, 0))),
    };
    const auto ids = [](const QList<Event> &onDay) {
        QStringList kept;
        for (const Event &event : onDay)
            kept.append(event.id);
        return kept;
    };
    struct Case {
        QDate day;
        std::optional<QString> theme;
        QStringList expected;
    };
    // An all-day entry's end day counts in full: the trip runs from the 10th to 00:00 on the 13th,
    // so it is listed on the 13th but not on the 14th. It has no theme, so the "work" case drops
    // it.
    for (const Case &c :
         {Case{kToday, std::nullopt, {u"trip"_s, u"past-midnight"_s, u"morning"_s}},
          Case{kToday, u"work"_s, {u"past-midnight"_s, u"morning"_s}},
          Case{before, std::nullopt, {u"trip"_s, u"to-midnight"_s, u"past-midnight"_s}},
          Case{kToday.addDays(1), std::nullopt, {u"trip"_s, u"tomorrow"_s}}, Case{kToday.addDays(2), std::nullopt, {}}})
        EXPECT_EQ(ids(filteredByTheme(eventsOn(events, c.day), c.theme)), c.expected)
            << c.day.toString(Qt::ISODate).toStdString();
}

TEST(CalendarDays, DaysWhoseClockSkipsOrRepeatsMidnightTakeTheirOwnEntries)
{
    // Where the clock changes at midnight, 9 March 2025 begins at 01:00 and 2 November 2025 at the
    // first of its two midnights.
    for (const QDate &day : {QDate(2025, 3, 9), QDate(2025, 11, 2)}) {
        const Event made = quickAddEntry(day, std::nullopt, u"장보기"_s);
        ASSERT_TRUE(made.startAt.isValid());
        EXPECT_EQ(made.startAt, dayStart(day));
        // Ends at the very moment the day begins, whether that is 01:00 or the first of two
        // midnights, so it must stay with the day before.
        const Event toDayStart{.id = u"to-start"_s,
                               .title = u"야근"_s,
                               .startAt = QDateTime(day.addDays(-1), QTime(22, 0)),
                               .endAt = dayStart(day)};
        const QList<Event> events{toDayStart, made};
        EXPECT_EQ(eventsOn(events, day), QList<Event>{made}) << day.toString(Qt::ISODate).toStdString();
        // The other direction: an entry that starts at the day's first moment must not leak into
        // the day before.
        EXPECT_EQ(eventsOn(events, day.addDays(-1)), QList<Event>{toDayStart})
            << day.toString(Qt::ISODate).toStdString();
    }
}

TEST(CalendarDays, QuickAddMakesAnAllDayEntryAtMidnightWithTheTheme)
{
    const Event made = quickAddEntry(kToday, u"work"_s, u" 장보기 "_s);
    // The title is kept as given, spaces included; trimming is not this function's work.
    EXPECT_EQ(made.title, u" 장보기 "_s);
    EXPECT_EQ(made.startAt, QDateTime(kToday, QTime(0, 0)));
    // The entry has no length. It still counts on its day, because an all-day entry's end day is
    // included.
    EXPECT_EQ(made.endAt, made.startAt);
    EXPECT_TRUE(made.allDay);
    EXPECT_EQ(made.themeId, u"work"_s);
    EXPECT_EQ(made.visibility, EventVisibility::everyone);
    EXPECT_FALSE(made.seriesId || made.startedAt || made.done);
    // Each call makes a new id, so two quick entries on the same day never replace each other in
    // the store.
    EXPECT_NE(made.id, quickAddEntry(kToday, std::nullopt, u"a"_s).id);
}

} // namespace
} // namespace velto
