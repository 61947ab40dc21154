/*
 * Draws the calendar's month, day panel, cells and theme dialogs into pictures, in a light and a
 * dark look. Seeded entries around one fixed day are turned by the fixture into the data of the
 * grid and of the day list, so both show the same events. grab() puts a view into a new window,
 * lets it settle and returns the image, which goes to saveRender(). Most checks only make sure
 * that the important widgets are there; one test compares pixels, between a calendar updated in
 * place and one built afresh.
 */
#include "models/birthday.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/month/free_day_cell.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "screens/calendar/themes/theme_edit_dialog.h"
#include "screens/calendar/themes/theme_manager.h"
#include "state/state.h"
#include "support/fixed_now.h"
#include "support/gui/local_store_fixture.h"
#include "support/gui/render_file.h"
#include "support/long_texts.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"
#include "widgets/frame/page.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The one day everything is built around. Seeds before it can be done, the running entry lies on
// it, and the fixed clock below stands at 11:47 on it.
const QDate kToday(2025, 3, 12);
const EventTheme kWork{.id = u"work"_s, .name = u"업무"_s, .colorValue = 0xFF3F7CAC, .sortOrder = 0};
const EventTheme kRest{.id = u"rest"_s, .name = u"쉼"_s, .colorValue = 0xFF4E8A5F, .sortOrder = 1};
const EventTheme kStudy{.id = u"study"_s, .name = u"공부"_s, .colorValue = 0xFFC24B7D, .sortOrder = 2};

struct Look {
    QString name;
    AppTheme theme;
};

// Both looks use the same theme choice and font, so two pictures of a pair differ only by light
// and dark. The name ends up in the file names.
[[nodiscard]] std::vector<Look> looks()
{
    return {{u"light"_s, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang)},
            {u"dark"_s, AppTheme::dark(VeltoThemeChoice::morning, AppFont::gowunBatang)}};
}

// The end is worked out from the length: hour 11 with 60 minutes runs from 11:00 to 12:00. A null
// theme leaves the entry without a theme id.
[[nodiscard]] Event entry(const QString &title, QDate day, int hour, int minutes, const EventTheme *theme,
                          bool done = false)
{
    Event event = test::plainEvent(title, QDateTime(day, QTime(hour, 0)));
    event.endAt = event.startAt.addSecs(minutes * 60);
    event.themeId = theme != nullptr ? std::optional<QString>(theme->id) : std::nullopt;
    event.done = done;
    return event;
}

// A month of entries as a person might keep them: a few a day, some done, one running, one
// without a theme, one whose theme is gone, and an all-day entry over three days.
[[nodiscard]] QList<Event> seededEvents()
{
    QList<Event> events;
    const std::array<const EventTheme *, 4> themes{&kWork, &kRest, &kStudy, nullptr};
    const QStringList titles{u"주간 회의"_s, u"산책"_s, u"영어 단어"_s, u"장보기"_s, u"보고서 마감"_s, u"요가"_s};
    for (int day = 1; day <= 31; day += 1) {
        // Gives 0 to 4 entries in a pattern that repeats every five days: day 1 has 7 % 5 = 2, day
        // 12 has 84 % 5 = 4, and days 5, 10, 15 and so on stay empty.
        const int count = (day * 7) % 5;
        for (int index = 0; index < count; ++index) {
            const QDate date(2025, 3, day);
            // Entries start two hours apart from 8:00 and last 50 minutes, so those of one day
            // never overlap. Titles go round by six and themes by four, the fourth being none. On
            // 1 March the first entry is the second title with kRest, and it is done, because the
            // day is past and its index even.
            events.append(entry(titles.at((day + index) % titles.size()), date, 8 + 2 * index, 50,
                                themes.at(static_cast<std::size_t>((day + index) % 4)),
                                date < kToday && index % 2 == 0));
        }
    }
    // Made with a length of zero; the end is set by hand below, because an entry over several days
    // does not fit the minutes of the helper.
    Event trip = entry(u"제주 여행"_s, QDate(2025, 3, 20), 0, 0, &kRest);
    trip.allDay = true;
    trip.endAt = QDateTime(QDate(2025, 3, 22), QTime(0, 0));
    events.append(trip);
    Event running = entry(u"수영"_s, kToday, 11, 60, &kRest);
    // Has a start but no end, which makes it the running entry: at the fixed 11:47 it has been
    // going for 42 minutes. The first render test expects the run banner because of it.
    running.startedAt = QDateTime(kToday, QTime(11, 5));
    running.memo = u"자유형 20바퀴"_s;
    events.append(running);
    Event orphan = entry(u"치과"_s, kToday, 15, 30, nullptr);
    // No theme with this id is passed to the widgets, so looking it up fails. That is a different
    // case from the entries with no theme id at all.
    orphan.themeId = u"gone"_s;
    events.append(orphan);
    events.append(entry(u"보고서 정리"_s, kToday, 9, 90, &kWork, true));
    Event ended = entry(u"코드 리뷰"_s, kToday, 13, 60, &kWork);
    // Planned for 60 minutes but recorded as 42, so the planned and the actual length can be told
    // apart in the picture.
    ended.startedAt = QDateTime(kToday, QTime(13, 0));
    ended.endedAt = QDateTime(kToday, QTime(13, 42));
    events.append(ended);
    return events;
}

class CalendarRender : public test::LocalStoreScreenTest
{
protected:
    // Members are initialised before the constructor's body runs, so the clock is already fixed
    // when the container is made.
    CalendarRender() { makeContainer(); }

    [[nodiscard]] MonthGridData gridData(bool wide, std::optional<double> height) const
    {
        ThemesById byId;
        for (const EventTheme &theme : {kWork, kRest, kStudy})
            byId.insert(theme.id, theme);
        // The marks are spread so that some days carry several at once: the 18th has a memo, a
        // birthday and friend colours, while the 12th has a memo and a photo and is both today and
        // selected.
        return {.memoDays = {u"2025-03-05"_s, u"2025-03-12"_s, u"2025-03-18"_s},
                .birthdays = {BirthdayEntry{.name = u"민지"_s, .birthday = {3, 18}}},
                .availableHeight = height,
                .focused = kToday,
                .selected = kToday,
                .wide = wide,
                .themes = byId,
                .photoDays = {u"2025-03-08"_s, u"2025-03-12"_s},
                .events = m_events,
                .friendColors =
                    [](const QDate &day) {
                        // Two colours on the 9th, 18th and 27th, none on the other days.
                        return day.day() % 9 == 0 ? QList<QColor>{QColor(0xE0, 0x8A, 0x3C), QColor(0x5B, 0x5F, 0xC7)}
                                                  : QList<QColor>{};
                    },
                .today = kToday};
    }

    [[nodiscard]] DayEventListData listData(bool embedded) const
    {
        // The panel gets only the entries that occur today, chosen from the same list the grid
        // draws. The counts below are taken from this filtered list, so they agree with the rows
        // shown.
        QList<Event> today;
        for (const Event &event : m_events) {
            if (event.occursOn(kToday))
                today.append(event);
        }
        return {.embedded = embedded,
                .birthdays = {BirthdayEntry{.name = u"민지"_s, .birthday = {3, 12}}},
                .memo = u"엄마 생신 선물 고르기, 꽃집 들르기"_s,
                .day = kToday,
                .events = today,
                .themes = {kWork, kRest, kStudy},
                .counts = DayEventCounts::of(today, {kWork, kRest, kStudy})};
    }

    [[nodiscard]] DayEventList *dayList(bool embedded)
    {
        // Comes back without a parent; the layout it is added to takes it over.
        return new DayEventList(listData(embedded), {}, *m_scheduler);
    }

    // The calendar tab's body as the calendar screen will lay it out: the grid beside the day
    // panel when wide, the grid over the panel in one scroll when narrow.
    [[nodiscard]] QWidget *calendarBody(QSize size)
    {
        // Of the two sizes used here, 1280 counts as wide and 400 as narrow.
        const bool wide = size.width() >= 800;
        auto *body = new QWidget;
        if (wide) {
            auto *row = new QHBoxLayout(body);
            row->setContentsMargins(0, 0, 0, 0);
            // The stretch of 1 gives the grid all the width the fixed 340 pixels of the panel
            // leave. The height is passed along so that the rows can fill it; in the narrow layout
            // the page scrolls, and there is no height to fill.
            row->addWidget(new MonthGrid(gridData(true, size.height()), m_pointers), 1);
            auto *panel = dayList(false);
            panel->setFixedWidth(340);
            row->addWidget(panel);
            return body;
        }
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new MonthGrid(gridData(false, std::nullopt), m_pointers));
        column->addWidget(dayList(true));
        // Takes up the spare height at the bottom, so that the grid and the panel keep to the top
        // and are not pulled apart.
        column->addStretch(1);
        auto *scroll = new QScrollArea;
        // Lets the body follow the width of the scroll area; otherwise it would stay at the size
        // of its own hint.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(body);
        return scroll;
    }

    // A new window in the look, at the size, with the view (if any) over its blank page.
    QImage grab(QWidget *view, QSize size, const AppTheme &theme)
    {
        Page *page = show(new Page, size, theme);
        if (view != nullptr) {
            // setParent() hides a widget, so show() is needed afterwards. From here on the page
            // owns the view.
            view->setParent(page);
            view->setGeometry(QRect(QPoint(0, 0), size));
            view->show();
        }
        settle();
        return m_window->grab().toImage();
    }

    test::FixedNow m_now{QDateTime(kToday, QTime(11, 47))};
    std::shared_ptr<PointerHolder> m_pointers = std::make_shared<PointerHolder>();
    // Not constant, because a test exchanges it: gridData() and listData() read it at the time of
    // the call, so it has to be set before the widgets or their data are made.
    QList<Event> m_events = seededEvents();
};

TEST_F(CalendarRender, TheMonthAndTheDayPanel)
{
    for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
        for (const Look &look : looks()) {
            QWidget *body = calendarBody(size);
            const QImage picture = grab(body, size, look.theme);
            test::saveRender(picture, u"calendar-%1x%2-%3"_s.arg(size.width()).arg(size.height()).arg(look.name));
            // Fails only when neither kind of cell exists for today, so one check serves both
            // layouts.
            EXPECT_FALSE(body->findChildren<QWidget *>(u"wide-cell-2025-3-12"_s).isEmpty() &&
                         body->findChildren<QWidget *>(u"narrow-cell-2025-3-12"_s).isEmpty());
            EXPECT_FALSE(body->findChildren<QWidget *>(u"run-banner"_s).isEmpty());
        }
    }
}

// The seeded month after a round of edits: on today one entry renamed, one done, one gone and one
// new; on the 20th one more.
[[nodiscard]] QList<Event> editedEvents(QList<Event> events)
{
    // Finds the first entry with a title, which has to be in the list, since the result is used
    // without a check. Each edit searches again, because erasing or appending can make earlier
    // iterators invalid.
    const auto titled = [&events](const QString &title) {
        return std::find_if(events.begin(), events.end(),
                            [&title](const Event &event) { return event.title == title; });
    };
    titled(u"보고서 정리"_s)->title = u"보고서 다시 정리"_s;
    titled(u"치과"_s)->done = true;
    events.erase(titled(u"코드 리뷰"_s));
    events.append(entry(u"독서"_s, kToday, 20, 60, &kStudy));
    events.append(entry(u"영화"_s, QDate(2025, 3, 20), 19, 120, nullptr));
    return events;
}

TEST_F(CalendarRender, ANewListDrawsAsTheSameListShownAfresh)
{
    const QList<Event> seeded = m_events;
    for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
        const bool wide = size.width() >= 800;
        for (const Look &look : looks()) {
            // The pass before left the edited list in place, so every pass starts again from the
            // seeds.
            m_events = seeded;
            QWidget *body = calendarBody(size);
            // The picture itself is not needed. The old list has to be really drawn first, so that
            // leftovers of it would show after the update.
            static_cast<void>(grab(body, size, look.theme));
            m_events = editedEvents(seeded);
            // Has to repeat the choices calendarBody() makes for this size, both the height and
            // the embedded list; otherwise the two pictures would differ because of their data and
            // not because of the update.
            body->findChild<MonthGrid *>()->setData(
                gridData(wide, wide ? std::optional<double>(size.height()) : std::nullopt));
            body->findChild<DayEventList *>()->setData(listData(!wide));
            settle();
            const QImage updated = m_window->grab().toImage();
            test::saveRender(updated,
                             u"calendar-edited-%1x%2-%3"_s.arg(size.width()).arg(size.height()).arg(look.name));
            // calendarBody() now reads the edited list, so this is the same content built from
            // nothing. The updated picture had to be taken before, as grab() opens a new window.
            EXPECT_EQ(updated, grab(calendarBody(size), size, look.theme))
                << size.width() << " " << look.name.toStdString();
        }
    }
}

TEST_F(CalendarRender, DayCellsInEveryState)
{
    const QList<Event> three{entry(u"회의"_s, kToday, 9, 60, &kWork, true), entry(u"산책"_s, kToday, 12, 30, &kRest),
                             entry(u"영어"_s, kToday, 20, 30, &kStudy)};
    // A copy, so marking every entry done leaves the list with a single done entry as it was.
    QList<Event> allDone = three;
    for (Event &event : allDone)
        event.done = true;
    ThemesById byId{{kWork.id, kWork}, {kRest.id, kRest}, {kStudy.id, kStudy}};
    for (const Look &look : looks()) {
        auto *sheet = new QWidget;
        auto *grid = new QGridLayout(sheet);
        grid->setSpacing(12);
        // The fixed size keeps the layout from stretching a cell, so each is drawn at exactly the
        // size under test, including a low one of 70 and a slim one of 80 pixels.
        const auto wide = [&](WideDayCellData cell, int width, int height) {
            auto *shown = new WideDayCell(std::move(cell));
            shown->setFixedSize(width, height);
            return shown;
        };
        const QList<QWidget *> wideCells{
            wide({.day = kToday, .isToday = true, .events = three, .chipEvents = three, .themes = byId}, 130, 124),
            wide({.day = kToday.addDays(1),
                  .isSelected = true,
                  .events = three,
                  .chipEvents = three,
                  .themes = byId,
                  .hasMemo = true,
                  .hasBirthday = true},
                 130, 124),
            wide({.day = kToday.addDays(2),
                  .events = allDone,
                  .chipEvents = allDone,
                  .themes = byId,
                  .hasPhoto = true,
                  .friendColors = {QColor(0xE0, 0x8A, 0x3C)}},
                 130, 124),
            wide({.day = QDate(2025, 3, 16), .events = three, .chipEvents = three, .themes = byId}, 130, 70),
            wide({.day = kToday.addDays(5), .events = three, .chipEvents = three, .themes = byId, .hasMemo = true}, 80,
                 104),
        };
        for (int index = 0; index < wideCells.size(); ++index)
            grid->addWidget(wideCells.at(index), 0, index);
        // The last two cells combine a colour of their own with being selected and with being
        // today, the cases where two backgrounds or outlines have to get along.
        const QList<NarrowDayCellData> narrow{
            {.day = kToday, .isToday = true, .events = three},
            {.day = kToday.addDays(1), .isSelected = true, .events = allDone, .hasMemo = true, .hasBirthday = true},
            {.day = QDate(2025, 3, 16), .events = three},
            {.day = kToday.addDays(2), .isSelected = true, .cellColor = QColor(0x8A, 0x5B, 0xA8)},
            {.day = kToday.addDays(3), .isToday = true, .cellColor = QColor(0x8A, 0x5B, 0xA8)},
        };
        for (int index = 0; index < narrow.size(); ++index) {
            auto *cell = new NarrowDayCell(narrow.at(index));
            cell->setFixedSize(56, 62);
            grid->addWidget(cell, 1, index);
        }
        // Starts with three selected days, one past, one free and one neither, then shows today
        // and two plain days, so the states can be compared side by side in one row.
        const QList<FreeDayCellData> free{
            {.day = kToday.addDays(-2), .isSelected = true, .isPast = true, .wide = true},
            {.day = kToday.addDays(3), .isSelected = true, .isFree = true, .wide = true},
            {.day = kToday.addDays(4), .isSelected = true, .wide = true},
            {.day = kToday, .isToday = true, .isFree = true, .wide = true},
            {.day = kToday.addDays(5), .isFree = true, .wide = true},
            {.day = kToday.addDays(6), .wide = true},
        };
        for (int index = 0; index < free.size(); ++index) {
            auto *cell = new FreeDayCell(free.at(index));
            cell->setFixedSize(56, 48);
            grid->addWidget(cell, 2, index);
        }
        // The widest row needs 4 * 130 + 80 pixels and four gaps of 12, 648 in all, so the sheet
        // has room for its margins at 760. The states are meant to be looked at; the check below
        // covers only the size, which matches at a device pixel ratio of 1.
        const QImage picture = grab(sheet, {760, 340}, look.theme);
        test::saveRender(picture, u"calendar-cells-%1"_s.arg(look.name));
        EXPECT_EQ(picture.size(), QSize(760, 340));
    }
}

TEST_F(CalendarRender, TheThemeDialogAndTheThemeManager)
{
    // Listening makes the provider load, and the subscription is held until both loops are over,
    // so the themes stay available to each dialog. The wait below makes sure that they have
    // arrived before the first picture.
    state::Subscription keep = m_container->listen(themesProvider, [](const auto &) {});
    ASSERT_TRUE(settleUntil([this] { return m_container->read(themesProvider).hasValue(); }));
    for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
        for (const Look &look : looks()) {
            (void)grab(nullptr, size, look.theme);
            // The result is kept in a variable until the end of the pass, past closeWindow(), so
            // it is not dropped while the dialog is on screen.
            auto dialog = showThemeEditDialog(m_navigator->firstPage());
            settle();
            const QString suffix = u"%1x%2-%3"_s.arg(size.width()).arg(size.height()).arg(look.name);
            test::saveRender(m_window->grab().toImage(), u"calendar-theme-dialog-"_s + suffix);
            EXPECT_FALSE(m_window->findChildren<QWidget *>(u"theme-edit-dialog"_s).isEmpty());
            // The manager gets a window of its own, so nothing of the dialog can be in its picture
            // or be found by the search below.
            closeWindow();

            (void)grab(nullptr, size, look.theme);
            auto manager = showThemeManager(m_navigator->firstPage());
            settle();
            test::saveRender(m_window->grab().toImage(), u"calendar-theme-manager-"_s + suffix);
            EXPECT_FALSE(m_window->findChildren<QWidget *>(u"theme-manager"_s).isEmpty());
            closeWindow();
        }
    }
    keep.cancel();
}

// Themes with names of the twelve characters a name may have: the dialog's preview holds both
// pills, and the manager's rows keep their buttons.
TEST_F(CalendarRender, TheThemeDialogAndTheThemeManagerWithTheLongestNames)
{
    const EventTheme first{.id = u"long-1"_s, .name = test::longTexts::themeName, .colorValue = 0xFF3F7CAC};
    const EventTheme second{.id = u"long-2"_s, .name = u"공부와독서와글쓰기모임들"_s, .colorValue = 0xFFC24B7D};
    // Both are stored before anyone listens. The condition below still waits for at least two
    // themes, because a first value could arrive with fewer.
    for (const EventTheme &theme : {first, second})
        test::waitForTask(m_container->read(themeRepositoryProvider)->save(theme));
    state::Subscription keep = m_container->listen(themesProvider, [](const auto &) {});
    ASSERT_TRUE(settleUntil([this] {
        const auto themes = m_container->read(themesProvider);
        return themes.hasValue() && themes.latestOr({}).size() >= 2;
    }));
    for (const Look &look : looks()) {
        const QSize size(400, 800);
        (void)grab(nullptr, size, look.theme);
        // Opened to edit the second theme while the first one exists, so the preview has two long
        // names to place next to each other.
        auto dialog = showThemeEditDialog(m_navigator->firstPage(), second);
        settle();
        test::saveRender(m_window->grab().toImage(), u"calendar-theme-dialog-long-400x800-"_s + look.name);
        const QWidget *preview = m_window->findChild<QWidget *>(u"theme-preview"_s);
        ASSERT_NE(preview, nullptr);
        for (const QString &key : {u"theme-preview-existing"_s, u"theme-preview-pill"_s}) {
            const QWidget *pill = m_window->findChild<QWidget *>(key);
            ASSERT_NE(pill, nullptr) << key.toStdString();
            // The pill's corner is mapped into the preview's coordinates first, since a widget's
            // own geometry refers to its direct parent, which need not be the preview.
            EXPECT_TRUE(preview->rect().contains(QRect(pill->mapTo(preview, QPoint()), pill->size())))
                << key.toStdString() << " inside the preview";
            // A pill may be narrower than its text wants, but then the full name must be readable
            // in the tooltip.
            EXPECT_TRUE(pill->width() >= pill->sizeHint().width() || !pill->toolTip().isEmpty())
                << key.toStdString() << ": whole, or cut with its name in the tooltip";
        }
        closeWindow();

        (void)grab(nullptr, size, look.theme);
        auto manager = showThemeManager(m_navigator->firstPage());
        settle();
        test::saveRender(m_window->grab().toImage(), u"calendar-theme-manager-long-400x800-"_s + look.name);
        closeWindow();
    }
    keep.cancel();
}

} // namespace
} // namespace velto
