/*
 * Drives one day's event list through the actions it calls and the data it is given, then reads
 * the result back from the widgets. The test fixture builds plain data, opens the list with
 * actions that write to string logs or return replaceable tasks, and finds widgets by object name.
 * A tap or a submitted row ends in a log entry, and a later setData stands for the refresh that a
 * real page would send. The second fixture reuses all this for a narrow panel whose filter row
 * must scroll.
 */
#include "calendar_fixture.h"
#include "data/database/storage_error.h"
#include "data/sync_exception.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/day_list/day_summary.h"
#include "screens/calendar/day_list/event_tile.h"
#include "screens/calendar/day_list/inline_add.h"
#include "screens/calendar/day_list/section_header.h"
#include "support/fixed_now.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/pills/category_pill.h"
#include "widgets/text_view.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The one day of all entries here. The fixture's clock stands at noon of it, so the list takes it
// for today until a test moves the clock.
const QDate kDay(2025, 3, 7);
const EventTheme kWork{.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFF3F7CAC, .sortOrder = 0};
const EventTheme kRest{.id = u"rest"_s, .name = u"쉼"_s, .colorValue = 0xFF4E8A5F, .sortOrder = 1};

// The co_return makes this a coroutine, so the caller gets a task it can await, as from a write
// that succeeds with nothing to do.
QCoro::Task<> noWrite()
{
    co_return;
}

// Tests change m_toggle or m_save to choose how a write ends, and read m_filters and m_added to
// see what the list asked for.
class DayEventListTest : public test::CalendarViewTest
{
protected:
    // An entry at nine o'clock on kDay. Passing nullopt makes it unthemed, while an id outside the
    // data's themes makes it an orphan.
    [[nodiscard]] static Event themed(const QString &title, std::optional<QString> themeId, bool done = false)
    {
        Event event = entry(title, kDay, done);
        event.themeId = std::move(themeId);
        return event;
    }

    // Splits the entries the way the list expects: the events are already filtered, but the counts
    // come from the whole day. With two work entries, one rest and one unthemed, the work filter
    // leaves two events while the counts still cover four.
    [[nodiscard]] DayEventListData dataFor(const QList<Event> &all, std::optional<QString> filter = std::nullopt)
    {
        QList<Event> shown;
        for (const Event &event : all) {
            // An unthemed entry passes only when there is no filter, because an empty optional
            // does not equal one that holds an id.
            if (!filter || event.themeId == filter)
                shown.append(event);
        }
        return {.day = kDay,
                .events = shown,
                .themes = {kWork, kRest},
                .themeFilter = filter,
                .counts = DayEventCounts::of(all, {kWork, kRest})};
    }

    DayEventList *open(DayEventListData data, QSize size = {400, 900})
    {
        // The lambdas read m_toggle and m_save through this at call time, so the list uses
        // whatever the test has put there by then. An absent id is logged as a word, "all" for the
        // filter and "none" for an added entry, since the logs hold plain strings.
        DayEventListActions actions{
            .openMemo = [](QPointF) {},
            .filter = [this](const std::optional<QString> &id) { m_filters.append(id.value_or(u"all"_s)); },
            .toggleDone = [this](const Event &event) { return m_toggle(event); },
            .edit = [](const Event &) {},
            .quickAdd =
                [this](const std::optional<QString> &themeId, const QString &title) {
                    // Logged before the save starts, so an attempt that fails still leaves its
                    // line, such as "work:장보기".
                    m_added.append(themeId.value_or(u"none"_s) + u':' + title);
                    return m_save();
                },
            .attach = [](const Event &) {},
            .openPhotos = [](const Event &, const DayPhoto &) {},
            .start = [](const Event &) {},
            .stop = [](const Event &) {},
            .message = [](const QString &) {},
        };
        // The page becomes the list's parent and owns it. A second call adds another list without
        // removing the first, so lookups should start from the returned list and not from the
        // window.
        return place(new DayEventList(std::move(data), std::move(actions), *m_scheduler), size);
    }

    // Keys come in the order findChildren gives, not sorted by position, so a test that compares
    // several keys relies on the headers being created in group order.
    [[nodiscard]] static QStringList sectionKeys(const DayEventList *list)
    {
        QStringList keys;
        const QList<SectionHeader *> headers = list->findChildren<SectionHeader *>();
        for (const SectionHeader *header : headers) {
            if (header->isVisible())
                keys.append(header->objectName());
        }
        return keys;
    }

    // The shown tiles from the top, as the titles they draw.
    [[nodiscard]] static QStringList tileTitles(const DayEventList *list)
    {
        QList<const EventTile *> tiles;
        for (const EventTile *tile : list->findChildren<EventTile *>()) {
            if (tile->isVisible())
                tiles.append(tile);
        }
        // A tile kept across a refresh may sit in the object tree in a different order from the
        // screen, so the tiles are sorted by height. Mapping to the list gives them common
        // coordinates even when their parents differ.
        std::sort(tiles.begin(), tiles.end(), [list](const EventTile *a, const EventTile *b) {
            return a->mapTo(list, QPoint()).y() < b->mapTo(list, QPoint()).y();
        });
        QStringList titles;
        for (const EventTile *tile : tiles)
            titles.append(test::findByKey<TextView>(tile, u"event-title"_s)->text());
        return titles;
    }

    // The QPointer turns null when the tile is destroyed, so a test can ask about an old tile
    // after a refresh. A raw pointer would dangle, and might even equal a new tile made at the
    // same address.
    [[nodiscard]] static QPointer<EventTile> tileOf(const DayEventList *list, const Event &event)
    {
        return test::findByKey<EventTile>(list, u"event-tile-"_s + event.id);
    }

    test::FixedNow m_now{QDateTime(kDay, QTime(12, 0))};
    // The default writes succeed. A test that wants a failure assigns its own before the tap or
    // the submit.
    std::function<QCoro::Task<>(const Event &)> m_toggle = [](const Event &) { return noWrite(); };
    std::function<QCoro::Task<>()> m_save = [] { return noWrite(); };
    QStringList m_filters;
    QStringList m_added;
};

// Of four entries two are done, and of the two work entries one is. Filtered to work, the header
// therefore says 1/2, while the pills and the summary keep to the day's 4 and 2.
TEST_F(DayEventListTest, TheHeaderCountsTheFilteredListAndThePillsTheWholeDay)
{
    const QList<Event> all{themed(u"보고서"_s, kWork.id, true), themed(u"회의"_s, kWork.id),
                           themed(u"산책"_s, kRest.id), themed(u"낮잠"_s, std::nullopt, true)};
    DayEventList *list = open(dataFor(all, kWork.id));
    test::settleEvents();
    EXPECT_EQ(test::findByKey<TextView>(list, u"day-side-text"_s)->text(), u"완료 1/2"_s);
    EXPECT_EQ(test::findByKey(list, u"filter-all"_s)->accessibleName(), u"전체 4개"_s);
    EXPECT_EQ(test::findByKey(list, u"filter-work"_s)->accessibleName(), u"일 2개"_s);
    EXPECT_EQ(test::findByKey(list, u"filter-rest"_s)->accessibleName(), u"쉼 1개"_s);
    EXPECT_EQ(test::findByKey<DaySummary>(list, u"day-summary"_s)->headline(), u"4개 중 2개 마쳤어요"_s);
    EXPECT_EQ(sectionKeys(list), QStringList{u"section-work"_s}) << "a filter makes one group";

    // The tap only reports the wish. The action here sets no new data, so the log is the whole
    // effect to check.
    m_pointer.tap(test::findByKey(list, u"filter-rest"_s));
    EXPECT_EQ(m_filters, QStringList{u"rest"_s});
}

// The input order is mixed on purpose: the groups must come from the theme list. The entry with
// the unknown id "gone" joins the unthemed one, which makes that last group 0/2.
TEST_F(DayEventListTest, GroupsFollowTheThemesWithTheUnthemedLast)
{
    const QList<Event> all{themed(u"고아"_s, u"gone"_s), themed(u"산책"_s, kRest.id), themed(u"회의"_s, kWork.id),
                           themed(u"낮잠"_s, std::nullopt)};
    DayEventList *list = open(dataFor(all));
    test::settleEvents();
    EXPECT_EQ(sectionKeys(list), (QStringList{u"section-work"_s, u"section-rest"_s, u"section-__none__"_s}));
    EXPECT_EQ(test::findByKey(list, u"filter-all"_s)->accessibleName(), u"전체 4개"_s)
        << "an unknown theme counts in the whole";
    const auto *none = test::findByKey<SectionHeader>(list, u"section-__none__"_s);
    EXPECT_EQ(test::findByKey<TextView>(none, u"section-count"_s)->text(), u"0/2"_s);
}

// Without a filter an empty day has no group at all. With one, the chosen theme keeps its header,
// and with it the place to add an entry.
TEST_F(DayEventListTest, AnEmptyDayShowsItsWordsAndTheFilteredThemesHeader)
{
    DayEventList *list = open(dataFor({}));
    test::settleEvents();
    EXPECT_EQ(test::findByKey<TextView>(list, u"day-empty"_s)->text(), u"이 날은 일정이 없어요"_s);
    EXPECT_TRUE(sectionKeys(list).isEmpty());
    EXPECT_TRUE(list->findChildren<QWidget *>(u"day-summary"_s).isEmpty());

    list->setData(dataFor({}, kRest.id));
    test::settleEvents();
    EXPECT_EQ(test::findByKey<TextView>(list, u"day-empty"_s)->text(), u"이 빛깔의 일정이 없어요"_s);
    EXPECT_EQ(sectionKeys(list), QStringList{u"section-rest"_s});
}

TEST_F(DayEventListTest, OneAddRowOpensAtATimeAndClosesOnAnotherDay)
{
    const QList<Event> all{themed(u"회의"_s, kWork.id), themed(u"낮잠"_s, std::nullopt)};
    DayEventList *list = open(dataFor(all));
    test::settleEvents();
    // Opening the second row must close the first, so the work row is looked up again below and
    // must be gone.
    m_pointer.tap(test::findByKey<SectionHeader>(list, u"section-work"_s)->addButton());
    test::settleEvents();
    EXPECT_EQ(list->openAddRow(), u"work"_s);
    m_pointer.tap(test::findByKey<SectionHeader>(list, u"section-__none__"_s)->addButton());
    test::settleEvents();
    EXPECT_EQ(list->openAddRow(), DayEventList::noThemeKey);
    EXPECT_TRUE(list->findChildren<InlineAdd *>(u"inline-add-work"_s).isEmpty());
    auto *row = test::findByKey<InlineAdd>(list, u"inline-add-__none__"_s);
    ASSERT_NE(row, nullptr);

    row->field()->setText(u"   "_s);
    row->submit();
    EXPECT_EQ(list->openAddRow(), DayEventList::noThemeKey) << "spaces only keep the row";
    EXPECT_TRUE(m_added.isEmpty());
    // The title reaches the action trimmed and the theme as nullopt, which gives "none:빨래". Blank
    // text above was refused, but this one is accepted and closes the row.
    row->field()->setText(u"  빨래  "_s);
    row->submit();
    EXPECT_EQ(m_added, QStringList{u"none:빨래"_s});
    EXPECT_FALSE(list->openAddRow().has_value());

    list->toggleAddRow(kWork.id);
    DayEventListData next = dataFor(all);
    // Only the day differs, the entries being the same. The row is checked straight after setData,
    // so it must close within that call and not on a later event.
    next.day = kDay.addDays(1);
    list->setData(next);
    EXPECT_FALSE(list->openAddRow().has_value());
}

TEST_F(DayEventListTest, AFailedWriteShowsItsMessage)
{
    // The co_return after the throw is unreachable but needed: it makes the lambda a coroutine, so
    // the exception is kept in the task and comes out when it is awaited, not from the call
    // itself.
    m_toggle = [](const Event &) -> QCoro::Task<> {
        throw SyncException(u"저장하지 못했어요"_s);
        co_return;
    };
    DayEventList *list = open(dataFor({themed(u"회의"_s, kWork.id)}));
    test::settleEvents();
    // The entry was built in place and its id not kept, so the tile is found by the prefix of its
    // object name. The size check also guards the call to front().
    const QList<QWidget *> tiles = list->findChildren<QWidget *>(QRegularExpression(u"^event-tile-"_s));
    ASSERT_EQ(tiles.size(), 1);
    QWidget *tile = tiles.front();
    ASSERT_NE(tile, nullptr);
    // The point must land where a tap toggles the entry, as the expected message comes only from
    // m_toggle.
    m_pointer.tap(tile, QPoint(60, 20));
    settle();
    EXPECT_EQ(MessageBar::of(list)->currentText(), u"저장하지 못했어요"_s);
}

// The row closes at once; when the local store cannot take the entry, the row opens again with
// what was typed, and the message says why.
TEST_F(DayEventListTest, AFailedQuickAddOpensTheRowAgainWithItsTitle)
{
    m_save = []() -> QCoro::Task<> {
        // A full disk has its own message asking to check the space, unlike the SyncException,
        // whose text is shown as thrown.
        throw StorageError(SQLITE_FULL, u"database or disk is full"_s);
        co_return;
    };
    DayEventList *list = open(dataFor({themed(u"회의"_s, kWork.id)}));
    test::settleEvents();
    list->toggleAddRow(kWork.id);
    auto *row = test::findByKey<InlineAdd>(list, u"inline-add-work"_s);
    ASSERT_NE(row, nullptr);
    row->field()->setText(u"장보기"_s);
    row->submit();
    settle();
    EXPECT_EQ(m_added, QStringList{u"work:장보기"_s});
    EXPECT_EQ(MessageBar::of(list)->currentText(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s);
    EXPECT_EQ(list->openAddRow(), kWork.id);
    // The first row closed on submit and may be destroyed by now, so the reopened one has to be
    // looked up afresh.
    row = test::findByKey<InlineAdd>(list, u"inline-add-work"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->field()->text(), u"장보기"_s);
}

// What is typed in an open row outlives the panel's rebuilds, which make the row anew.
TEST_F(DayEventListTest, AnOpenRowKeepsItsTextWhenTheListChanges)
{
    const QList<Event> all{themed(u"회의"_s, kWork.id)};
    DayEventList *list = open(dataFor(all));
    test::settleEvents();
    list->toggleAddRow(kWork.id);
    test::findByKey<InlineAdd>(list, u"inline-add-work"_s)->field()->setText(u"산책"_s);
    // The same title marked done comes as a newly built entry, which is change enough for a
    // refresh while the row is open.
    list->setData(dataFor({themed(u"회의"_s, kWork.id, true)}));
    test::settleEvents();
    auto *row = test::findByKey<InlineAdd>(list, u"inline-add-work"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->field()->text(), u"산책"_s);
}

TEST_F(DayEventListTest, TheSummaryPraisesADayAllDone)
{
    const QList<Event> all{themed(u"보고서"_s, kWork.id, true)};
    DayEventList *list = open(dataFor(all));
    test::settleEvents();
    EXPECT_EQ(test::findByKey<DaySummary>(list, u"day-summary"_s)->headline(), u"오늘 일정을 모두 마쳤어요"_s);
    // The clock moves to the next morning, so kDay is no longer today and the praise must say "이
    // 날" in place of "오늘". The data is set again to have the headline worked out anew.
    m_now.set(QDateTime(kDay.addDays(1), QTime(8, 0)));
    list->setData(dataFor(all));
    test::settleEvents();
    EXPECT_EQ(test::findByKey<DaySummary>(list, u"day-summary"_s)->headline(), u"이 날 일정을 모두 마쳤어요"_s);
    DayEventListData embedded = dataFor(all);
    embedded.embedded = true;
    // The first list and its summary are still on the page, so the search starts from the new
    // list.
    DayEventList *narrow = open(embedded);
    test::settleEvents();
    EXPECT_TRUE(narrow->findChildren<QWidget *>(u"day-summary"_s).isEmpty());
}

// Three refreshes in turn change the order and a title, then the photos and the number of entries,
// then a theme's colour. Tiles are compared by identity, since equal text would not show whether
// one was rebuilt.
TEST_F(DayEventListTest, ANewListKeepsTheTilesOfUnchangedEntriesOnly)
{
    const Event meeting = themed(u"회의"_s, kWork.id);
    const Event report = themed(u"보고서"_s, kWork.id);
    const Event walk = themed(u"산책"_s, kWork.id);
    DayEventList *list = open(dataFor({meeting, report, walk}));
    test::settleEvents();
    const QPointer<EventTile> meetingTile = tileOf(list, meeting);
    const QPointer<EventTile> reportTile = tileOf(list, report);
    const QPointer<EventTile> walkTile = tileOf(list, walk);

    // The copy keeps the id and changes the title, so the list sees the same entry with new
    // content, not a new entry.
    Event renamed = report;
    renamed.title = u"결산"_s;
    list->setData(dataFor({walk, renamed, meeting}));
    test::settleEvents();
    EXPECT_EQ(tileTitles(list), (QStringList{u"산책"_s, u"결산"_s, u"회의"_s})) << "the order follows the new list";
    EXPECT_EQ(tileOf(list, meeting), meetingTile) << "an unchanged entry keeps its tile";
    EXPECT_EQ(tileOf(list, walk), walkTile);
    EXPECT_TRUE(reportTile.isNull()) << "a changed entry's old tile goes with the old body";

    // The meeting is left out and the walk gets a photo, so both of their tiles must go, for
    // different reasons.
    DayEventListData photographed = dataFor({walk, renamed});
    photographed.photosByEvent.insert(walk.id, {DayPhoto{.id = u"p1"_s, .fileName = u"p1.jpg"_s, .eventId = walk.id}});
    list->setData(photographed);
    test::settleEvents();
    EXPECT_EQ(tileTitles(list), (QStringList{u"산책"_s, u"결산"_s})) << "a removed entry's tile goes";
    EXPECT_TRUE(meetingTile.isNull());
    EXPECT_TRUE(walkTile.isNull()) << "a new photo makes the tile anew";

    DayEventListData recoloured = photographed;
    // Taken after the photo refresh has settled, so it points to the tile now on screen and not to
    // the one already destroyed.
    const QPointer<EventTile> photoTile = tileOf(list, walk);
    recoloured.themes = {kWork.copyWith(0xFFC0392B, kWork.name), kRest};
    list->setData(recoloured);
    test::settleEvents();
    EXPECT_TRUE(photoTile.isNull()) << "a recoloured theme makes its tiles anew";
    EXPECT_EQ(tileTitles(list), (QStringList{u"산책"_s, u"결산"_s}));
}

// A refresh that leaves a tile and its group's heading as they were does not touch them: the tile
// under the pointer stays hovered, and the one with the keyboard keeps it, ring and all.
TEST_F(DayEventListTest, ARefreshLeavesTheHoverAndTheFocusOfTilesItDoesNotChange)
{
    const Event meeting = themed(u"회의"_s, kWork.id);
    const Event report = themed(u"보고서"_s, kWork.id);
    // The walk is alone in the other theme. Marking it done changes that group's heading and
    // leaves the work heading at 0/2, so nothing around the two watched tiles has a reason to
    // change.
    const Event walk = themed(u"산책"_s, kRest.id);
    DayEventList *list = open(dataFor({meeting, report, walk}));
    // A widget has keyboard focus only in the active window, so without this hasFocus() would be
    // false whatever the list did.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    EventTile *hovered = tileOf(list, meeting);
    EventTile *focused = tileOf(list, report);
    m_pointer.hover(hovered);
    focused->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(hovered->isHovered());
    ASSERT_TRUE(showsFocusRing(*focused));
    QStringList noticed;
    // Catches what the end state would hide: a tile that was hidden and shown again, or lost the
    // focus and got it back, would still pass the later checks. It refers to the string list,
    // which is declared first and so outlives it.
    struct Noticing final : QObject {
        QStringList &seen;
        explicit Noticing(QStringList &into) : seen(into) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Leave || event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
                seen.append(watched->objectName());
            // Returning false lets the event go on to the tile, so watching does not alter its
            // behaviour.
            return false;
        }
    } noticing(noticed);
    // Installed only once hover and focus are in place, so that the events of the setup are not
    // counted.
    hovered->installEventFilter(&noticing);
    focused->installEventFilter(&noticing);

    Event walked = walk;
    walked.done = true;
    list->setData(dataFor({meeting, report, walked}));
    test::settleEvents();

    EXPECT_EQ(tileOf(list, meeting), hovered);
    EXPECT_EQ(tileOf(list, report), focused);
    EXPECT_TRUE(hovered->isHovered());
    EXPECT_TRUE(focused->hasFocus());
    EXPECT_TRUE(showsFocusRing(*focused));
    EXPECT_EQ(noticed, QStringList()) << "neither tile noticed the refresh";
    EXPECT_EQ(tileTitles(list), (QStringList{u"회의"_s, u"보고서"_s, u"산책"_s}));
}

// The four themes a new store starts with, and "빛깔 추가": wider than the panel beside the grid.
class FilterRowTest : public DayEventListTest
{
protected:
    static constexpr QSize kPanel{340, 720};
    const QList<EventTheme> m_themes{
        {.id = u"daily"_s, .name = u"일상"_s, .colorValue = 0xFFD9653B, .sortOrder = 0},
        {.id = u"work"_s, .name = u"업무"_s, .colorValue = 0xFF3F7CAC, .sortOrder = 1},
        {.id = u"meet"_s, .name = u"약속"_s, .colorValue = 0xFFB04A7A, .sortOrder = 2},
        {.id = u"study"_s, .name = u"공부"_s, .colorValue = 0xFFB08A2E, .sortOrder = 3},
    };

    // The single entry belongs to "study". A filter on another theme gives an empty list, but the
    // counts still come from that entry, as in a day filtered by the page.
    [[nodiscard]] DayEventListData data(std::optional<QString> filter = std::nullopt) const
    {
        const QList<Event> all{themed(u"복습"_s, u"study"_s)};
        return {.day = kDay,
                .events = filter && filter != u"study"_s ? QList<Event>() : all,
                .themes = m_themes,
                .themeFilter = filter,
                .counts = DayEventCounts::of(all, m_themes)};
    }

    // A failed ASSERT here keeps the test body from running, so the tests can use m_chips without
    // checking it.
    void SetUp() override
    {
        m_list = open(data(), kPanel);
        m_chips = test::findByKey<QAbstractScrollArea>(m_list, u"filter-chips"_s);
        ASSERT_NE(m_chips, nullptr);
    }

    // Whether the pill stands whole inside the row's view.
    [[nodiscard]] bool inFullView(const QString &key) const
    {
        // The position is taken relative to the viewport, so it already includes the scrolling: a
        // pill turned out to the left has a negative x and is not contained.
        const QWidget *pill = test::findByKey(m_list, key);
        const QRect shown(pill->mapTo(m_chips->viewport(), QPoint()), pill->size());
        return m_chips->viewport()->rect().contains(shown);
    }

    [[nodiscard]] QScrollBar *sideways() const { return m_chips->horizontalScrollBar(); }

    DayEventList *m_list = nullptr;
    QAbstractScrollArea *m_chips = nullptr;
};

TEST_F(FilterRowTest, AnUpAndDownWheelBringsTheLastPillsIntoReach)
{
    // Both pills must start out of view, or the checks after the wheel would pass without any
    // scrolling.
    ASSERT_FALSE(inFullView(u"add-theme-pill"_s)) << "the row is wider than the panel";
    ASSERT_FALSE(inFullView(u"filter-study"_s));
    m_pointer.turnWheel(m_chips, -10, QPoint(m_chips->width() / 2, m_chips->height() / 2));
    EXPECT_TRUE(inFullView(u"add-theme-pill"_s));
    EXPECT_TRUE(inFullView(u"filter-study"_s));
    EXPECT_TRUE(m_filters.isEmpty());
}

TEST_F(FilterRowTest, ADragPullsTheRowAndChoosesNothing)
{
    QWidget *all = test::findByKey(m_list, u"filter-all"_s);
    const QPoint from = all->rect().center();
    m_pointer.press(all, from);
    // Each position is counted from the start, not from the last step, so ten steps of 20 px end
    // 200 px to the left.
    for (int step = 1; step <= 10; ++step)
        m_pointer.moveTo(from - QPoint(20 * step, 0), std::chrono::milliseconds(30));
    m_pointer.release(std::chrono::milliseconds(200));
    test::settleEvents();
    // The row follows the pointer pixel for pixel and stops at its end: with room for 150 px it
    // would stand at 150, with 300 at 200.
    EXPECT_EQ(sideways()->value(), std::min(200, sideways()->maximum()));
    EXPECT_TRUE(m_filters.isEmpty()) << "letting go of a drag is no tap";
}

TEST_F(FilterRowTest, ChoosingAPillKeepsTheRowWhereItWasTurned)
{
    // The study pill starts out of view, so the row is turned to its end before the tap.
    sideways()->setValue(sideways()->maximum());
    m_pointer.tap(test::findByKey(m_list, u"filter-study"_s));
    EXPECT_EQ(m_filters, QStringList{u"study"_s});
    // Plays the page's part by sending back the chosen filter. This refresh is what could throw
    // the row back to its start.
    m_list->setData(data(u"study"_s));
    test::settleEvents();
    EXPECT_EQ(sideways()->value(), sideways()->maximum());
    EXPECT_TRUE(inFullView(u"filter-study"_s)) << "the chosen pill stays in sight";
    EXPECT_TRUE(test::findByKey<CategoryPill>(m_list, u"filter-study"_s)->isSelected());
}

} // namespace
} // namespace velto
