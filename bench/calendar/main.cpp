// bench_calendar_month: the calendar's month grid over a full store. 10,000 entries, 300 of them
// in the shown month and a tenth of all in repeating series: (a) the shown month rebuilt from the
// whole list, its entries sorted by day once and every cell of the month and its neighbours
// brought up to date; over 10,000 and over 100,000 entries, (b) one entry saved to the local store until the grid's
// cell for its day holds it, through the store's watch, the events provider and the grid; (c) a tap on "담기" in the
// editor with a 100-date weekly series until the calendar screen's grid shows every copy, split into
// the saveAll it starts and the screen's share, next to the store's own saveAll of 100 such rows. Offscreen. --quick:
// one run of each, (b) and (c) over a store of 1,000, a smoke run that only has to finish.
//
//   bench_calendar_month [--quick] [--runs N]

#include "base/app_paths.h"
#include "base/pending_events_wait.h"
#include "base/system_zone.h"
#include "build_note.h"
#include "count_option.h"
#include "editor_series.h"
#include "finish.h"
#include "models/event.h"
#include "month_entries.h"
#include "providers/data/data_providers.h"
#include "pump.h"
#include "samples.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "state/state.h"
#include "theme/theme_scope.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using velto::bench::BenchClock;
using velto::bench::entryOn;
using velto::bench::finish;
using velto::bench::kMonth;
using velto::bench::pumpUntil;
using velto::bench::report;
using velto::bench::Samples;

namespace {

[[nodiscard]] bool cellHolds(const velto::MonthGrid &grid, const QDate &day, const QString &id)
{
    const auto *cell =
        grid.findChild<velto::WideDayCell *>(u"wide-cell-%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day()));
    if (cell == nullptr)
        return false;
    const QList<velto::Event> &events = cell->cellData().events;
    return std::any_of(events.begin(), events.end(), [&id](const velto::Event &event) { return event.id == id; });
}

// (b) over a store of `entries`: the grid follows the events provider as the calendar screen makes
// it; the moment the new list arrives splits the time into the store's part and the grid's.
void timeOneSave(QTextStream &out, velto::MonthGrid &grid, int runs, int entries)
{
    QTemporaryDir folder;
    velto::setAppDataFolder(folder.path());
    auto container = std::make_unique<velto::state::Container>();
    BenchClock::time_point listArrived;
    finish(u"the seed of %1 entries"_s.arg(entries),
           container->read(velto::eventRepositoryProvider)->saveAll(velto::bench::seededEntries(entries)));
    velto::state::Subscription follow =
        container->listen(velto::eventsProvider, [&](const velto::state::AsyncValue<QList<velto::Event>> &list) {
            listArrived = BenchClock::now();
            velto::MonthGridData next = grid.gridData();
            next.events = list.latestOr({});
            grid.setData(std::move(next));
        });
    pumpUntil(u"the grid to hold the %1 stored entries"_s.arg(entries),
              [&] { return grid.gridData().events.size() == entries; });

    Samples saved;
    Samples storeToList;
    for (int run = 0; run < runs + 2; ++run) {
        const velto::Event fresh = entryOn(kMonth.addDays(run % 28), entries + run);
        const auto start = BenchClock::now();
        auto saving = container->read(velto::eventRepositoryProvider)->save(fresh);
        pumpUntil(u"the saved entry's cell to show it"_s,
                  [&] { return cellHolds(grid, fresh.startAt.date(), fresh.id); });
        const auto took = BenchClock::now() - start;
        finish(u"the entry's save"_s, std::move(saving));
        if (run >= 2) {
            saved.add(took);
            storeToList.add(listArrived - start);
        }
    }
    report(out, u"(b) one saved entry until its cell shows it, %1 stored"_s.arg(entries), saved, 16);
    report(out, u"    of which the store until the new list arrives"_s, storeToList);
    follow.cancel();
    finish(u"the store to close"_s, container->read(velto::databaseProvider)->close());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program does at its start.
    velto::followSystemZone(application);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Times the calendar's month grid over 10,000 and 100,000 entries."_s);
    parser.addHelpOption();
    const QCommandLineOption quickOption(u"quick"_s, u"A short smoke run: one run of each, over 1,000 stored."_s);
    const QCommandLineOption runsOption(u"runs"_s, u"Timed runs of each measure (default 30)."_s, u"N"_s);
    parser.addOptions({quickOption, runsOption});
    parser.process(application);
    const bool quick = parser.isSet(quickOption);
    const int runs = velto::bench::countOption(parser, runsOption, quick ? 1 : 30);
    const QList<int> stored = quick ? QList<int>{1'000} : QList<int>{velto::bench::kEntries, 100'000};

    QTextStream out(stdout);
    out << "bench_calendar_month - " << VELTO_BENCH_BUILD_TYPE << " build, offscreen" << Qt::endl;
    velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));

    QTemporaryDir folder;
    velto::setAppDataFolder(folder.path());
    const QList<velto::Event> events = velto::bench::seededEntries();

    velto::MonthGridData data{.focused = kMonth.addDays(11),
                              .selected = kMonth.addDays(11),
                              .wide = true,
                              .events = events,
                              .today = kMonth.addDays(11)};
    QWidget window;
    velto::setTheme(&window, velto::AppTheme::light(velto::VeltoThemeChoice::morning, velto::AppFont::pretendard));
    auto *grid = new velto::MonthGrid(data, std::make_shared<velto::PointerHolder>(), &window);
    window.resize(900, 720);
    grid->resize(900, 720);
    window.show();
    QCoreApplication::processEvents();

    Samples rebuild;
    for (int run = 0; run < runs + 3; ++run) {
        velto::MonthGridData next = data;
        next.events = QList<velto::Event>(events);
        next.events.detach();
        const auto start = BenchClock::now();
        grid->setData(std::move(next));
        // The neighbours, which the grid fills once the shown month is painted.
        velto::runWaitingJobsNow();
        const auto took = BenchClock::now() - start;
        if (run >= 3)
            rebuild.add(took);
    }
    report(out, u"(a) month rebuilt from 10,000 entries"_s, rebuild, 4);

    for (const int entries : stored)
        timeOneSave(out, *grid, runs, entries);
    for (const int entries : stored)
        velto::bench::timeEditorSeries(out, runs, entries);
    return 0;
}
