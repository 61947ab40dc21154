#include "editor_series.h"

#include "base/app_paths.h"
#include "data/database/local_database.h"
#include "finish.h"
#include "models/korean_format.h"
#include "month_entries.h"
#include "providers/data/data_providers.h"
#include "pump.h"
#include "screens/calendar/editor/event_editor.h"
#include "screens/calendar/editor/event_form.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/calendar/sheets/date_day_cell.h"
#include "screens/calendar/sheets/date_sheet.h"
#include "screens/calendar/sheets/soft_pill.h"
#include "state/state.h"
#include "support/fixed_now.h"
#include "theme/theme_scope.h"
#include "timed_saves.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/state_scope.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {
namespace {

constexpr int kCopies = 100;
constexpr std::chrono::milliseconds kSettle{100};
const QDate kToday = kMonth.addDays(11);
// Every day from today to here is more than the 100 dates a series may hold.
const QDate kRepeatEnd(2025, 9, 30);

[[noreturn]] void fail(const QString &why)
{
    failRun(u"(c) "_s + why);
}

// The shown button under `root` that assistive technology announces as `name`.
[[nodiscard]] QAbstractButton *buttonNamed(const QWidget *root, const QString &name)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(button);
        if (announced != nullptr && announced->text(QAccessible::Name) == name && button->isVisibleTo(root))
            return button;
    }
    fail(u"no button named "_s + name);
}

template <typename W = QWidget>
[[nodiscard]] W *keyed(const QWidget *root, const QString &key)
{
    for (W *widget : root->findChildren<W *>(key)) {
        if (widget->isVisibleTo(root))
            return widget;
    }
    fail(u"nothing shown keyed "_s + key);
}

template <typename W>
[[nodiscard]] W *waitForOne(const QWidget *root, const QString &what)
{
    W *found = nullptr;
    pumpUntil(what, [&] { return (found = root->findChild<W *>()) != nullptr; });
    return found;
}

// Lets the program work for `span`: the time a person takes between seeing the editor and tapping.
void pumpFor(std::chrono::milliseconds span)
{
    const auto until = BenchClock::now() + span;
    pumpUntil(u"a pause"_s, [&] { return BenchClock::now() >= until; });
}

[[nodiscard]] int copiesIn(const QList<Event> &events, const QString &title)
{
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&title](const Event &event) { return event.title == title; }));
}

// The grid holds every copy, and each cell of the shown month from today on draws its own.
[[nodiscard]] bool gridShowsEveryCopy(const CalendarScreen &screen, const QString &title, int entries)
{
    const MonthGrid &grid = *screen.grid();
    // The size first: the wait asks this between every two events and must not slow the program.
    if (grid.gridData().events.size() != entries + kCopies || copiesIn(grid.gridData().events, title) != kCopies)
        return false;
    for (QDate day = kToday; day.month() == kToday.month(); day = day.addDays(1)) {
        const auto *cell =
            grid.findChild<WideDayCell *>(u"wide-cell-%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day()));
        if (cell == nullptr || copiesIn(cell->cellData().events, title) != 1)
            return false;
    }
    return true;
}

// The editor opened from the bar as a person fills it in: a title and a weekly repeat on every
// weekday until the end of September, which the editor caps at 100 dates.
[[nodiscard]] QAbstractButton *fillEditor(const QWidget &window, const QString &title)
{
    keyed<QAbstractButton>(&window, u"calendar.new"_s)->click();
    auto *editor = waitForOne<EventEditor>(&window, u"the editor to open"_s);
    keyed<QLineEdit>(editor, u"editor-title"_s)->setText(title);
    buttonNamed(editor, u"반복 추가"_s)->click();
    for (int weekday = 1; weekday <= 7; ++weekday) {
        auto *pill = static_cast<SoftPill *>(buttonNamed(editor, koreanWeekdayLetter(weekday)));
        if (!pill->isChosen())
            pill->click();
    }
    keyed<QAbstractButton>(editor, u"editor-repeat-until"_s)->click();
    auto *sheet = waitForOne<DateSheet>(&window, u"the date sheet to open"_s);
    // The sheet keeps one month's grid, keyed by the month; one turned away goes only at the
    // event loop's next turn, so its own account of the month on screen is the one to follow.
    while (sheet->month() < kRepeatEnd.addDays(1 - kRepeatEnd.day())) {
        const QDate shown = sheet->month();
        buttonNamed(sheet, u"다음 달"_s)->click();
        if (sheet->month() <= shown)
            fail(u"\"다음 달\" does not turn the date sheet on from "_s + shown.toString(Qt::ISODate));
    }
    const QList<DateDayCell *> days = sheet->dayCells();
    const auto end =
        std::find_if(days.begin(), days.end(), [](DateDayCell *cell) { return cell->date() == kRepeatEnd; });
    if (end == days.end())
        fail(u"the date sheet shows no "_s + kRepeatEnd.toString(Qt::ISODate));
    (*end)->click();
    buttonNamed(sheet, u"완료"_s)->click();
    pumpUntil(u"the date sheet to close"_s, [&] { return window.findChild<DateSheet *>() == nullptr; });
    if (keyed<TextView>(editor, u"editor-repeat-count"_s)->text() != u"최대 100개까지 만들어요"_s)
        fail(u"the editor does not make 100 dates"_s);
    // The sheet's close leaves the editor laying itself out and the window to repaint, which a
    // person sees done before tapping "담기": timed, they would count the sheet's work as the tap's.
    pumpFor(kSettle);
    return keyed<QAbstractButton>(editor, u"editor-save"_s);
}

// The 100 rows the editor stores for that series, built by the editor's own rules.
[[nodiscard]] QList<Event> seriesRows(const QString &title)
{
    EventForm form = EventForm::forDay(kToday);
    form.title = title;
    form.toggleRepeat();
    for (int weekday = 1; weekday <= 7; ++weekday) {
        if (!form.effectiveWeekdays().contains(weekday))
            form.toggleWeekday(weekday);
    }
    form.repeatUntil = kRepeatEnd;
    const std::optional<Event> built = form.build({}, newEventId());
    const std::optional<QList<Event>> copies = built ? form.series(*built, newEventId) : std::nullopt;
    if (!copies || copies->size() != kCopies)
        fail(u"the series rule makes no 100 rows"_s);
    return *copies;
}

[[nodiscard]] QCoro::Task<> removeSeries(std::shared_ptr<EventRepository> events, QString seriesId)
{
    co_await events->deleteSeries(std::move(seriesId));
}

// Notes the moment the task ends: the loop that waits for it may run other work, such as the
// calendar screen taking the new list, before it looks again.
[[nodiscard]] QCoro::Task<> noteWhenDone(QCoro::Task<> task, std::optional<BenchClock::time_point> &done)
{
    co_await std::move(task);
    done = BenchClock::now();
}

} // namespace

void timeEditorSeries(QTextStream &out, int runs, int entries)
{
    QTemporaryDir folder;
    setAppDataFolder(folder.path());
    const test::FixedNow now(QDateTime(kToday, QTime(14, 20)));
    setReducedMotion(true);
    // The tap's own saveAll, timed within the tap: the rest of the tap is the screen's share. Less a
    // saveAll of its own, which meets the disk at another moment, that share went below zero.
    const auto tapSave = std::make_shared<SaveAllSpan>();
    state::Container container({state::overrideWith(eventRepositoryProvider, [tapSave](state::Ref &ref) {
        return std::shared_ptr<EventRepository>(
            std::make_shared<SaveAllTimedEvents>(ref.watch(databaseProvider), tapSave));
    })});
    const std::shared_ptr<EventRepository> events = container.read(eventRepositoryProvider);
    finish(u"the seed of %1 entries"_s.arg(entries), events->saveAll(seededEntries(entries)));

    QWidget window;
    setTheme(&window, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *screen = new CalendarScreen(container);
    column->addWidget(new Navigator(screen));
    new MessageBar(container.scheduler(), &window);
    setStateScope(&window, container);
    window.resize(1280, 720);
    window.show();
    const QString gridHoldsAll = u"the grid to hold the %1 stored entries"_s.arg(entries);
    pumpUntil(gridHoldsAll, [&] { return screen->grid()->gridData().events.size() == entries; });

    const auto seriesOf = [&](const QString &title) {
        const QList<Event> all = container.read(eventsProvider).latestOr({});
        const auto copy =
            std::find_if(all.begin(), all.end(), [&title](const Event &event) { return event.title == title; });
        return copy == all.end() ? QString() : copy->seriesId.value_or(QString());
    };
    const auto restore = [&](const QString &seriesId) {
        finish(u"the series' removal"_s, removeSeries(events, seriesId));
        pumpUntil(gridHoldsAll, [&] { return screen->grid()->gridData().events.size() == entries; });
    };

    BenchClock::time_point listArrived;
    const QString storeTitle = u"저장소"_s;
    state::Subscription follow = container.listen(eventsProvider, [&](const state::AsyncValue<QList<Event>> &list) {
        if (copiesIn(list.latestOr({}), storeTitle) == kCopies)
            listArrived = BenchClock::now();
    });
    // The tap and the store's own saveAll take turns, so that both meet the disk as it is then: a
    // 100-row commit takes from 2 to 16 ms here as other programs write, nearly all of it the sync,
    // which two phases one after the other would put on one side only.
    // The tap's own write, from its commit's report on this thread: the screen's part without the disk.
    std::optional<BenchClock::time_point> committed;
    const TableChangeHub::Registration commits =
        container.read(databaseProvider)->changes().listen({LocalSchema::events}, [&](const TableChanges &) {
            if (!committed)
                committed = BenchClock::now();
        });
    Samples tapToGrid;
    Samples tapSaveAll;
    Samples saveAll;
    Samples saveAllToList;
    Samples screenPart;
    Samples commitToGrid;
    for (int run = 0; run < runs + 2; ++run) {
        const QString title = u"수영 %1"_s.arg(run);
        QAbstractButton *save = fillEditor(window, title);
        committed.reset();
        *tapSave = {};
        const auto tapped = BenchClock::now();
        save->click();
        pumpUntil(u"the grid to show every copy of the series"_s,
                  [&] { return gridShowsEveryCopy(*screen, title, entries); });
        const auto shown = BenchClock::now();
        const auto tapTook = shown - tapped;
        const auto afterCommit = shown - committed.value_or(shown);
        pumpUntil(u"the editor to close"_s, [&] { return window.findChild<EventEditor *>() == nullptr; });
        pumpUntil(u"the tap's saveAll to be answered"_s, [&] { return tapSave->ended.has_value(); });
        if (!tapSave->began)
            fail(u"the tap stores its series by no saveAll"_s);
        // The store's part of this very tap, as far as it lay before the grid showed every copy.
        const auto tapStoreTook = std::min(*tapSave->ended, shown) - *tapSave->began;
        restore(seriesOf(title));

        const QList<Event> rows = seriesRows(storeTitle);
        std::optional<BenchClock::time_point> written;
        listArrived = {};
        const auto start = BenchClock::now();
        auto writing = noteWhenDone(events->saveAll(rows), written);
        pumpUntil(u"the store's saveAll"_s, [&] { return written.has_value(); });
        const auto saveTook = *written - start;
        pumpUntil(u"the saved series to reach the listener"_s, [&] { return listArrived != BenchClock::time_point{}; });
        restore(*rows.front().seriesId);
        if (run >= 2) {
            tapToGrid.add(tapTook);
            tapSaveAll.add(tapStoreTook);
            screenPart.add(tapTook - tapStoreTook);
            saveAll.add(saveTook);
            saveAllToList.add(listArrived - start);
            commitToGrid.add(afterCommit);
        }
    }
    follow.cancel();

    report(out, u"(c) \"담기\" with a 100-date weekly series until the grid shows every copy, %1 stored"_s.arg(entries),
           tapToGrid);
    report(out, u"    of which the store's saveAll that the tap started"_s, tapSaveAll);
    report(out, u"    the rest, the screen's share, run by run"_s, screenPart, 16);
    report(out, u"    the store's saveAll of the same 100 rows alone, in turn with the tap"_s, saveAll);
    report(out, u"    that saveAll until the new list reaches a listener"_s, saveAllToList);
    report(out, u"    the tap's own write from its commit's report until the grid shows every copy"_s, commitToGrid);
    setReducedMotion(false);
    // Closed before the folder goes, rather than in the background as the graph goes.
    finish(u"the store to close"_s, container.read(databaseProvider)->close());
}

} // namespace velto::bench
