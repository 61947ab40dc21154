// bench_free_day_screen: the calendar screen's rebuild of the month in free-day mode with three
// friends of 300 entries in the month and 10,000 own entries, next to the same rebuild with the
// mode off. A rebuild is one own entry changed until the grid holds the new list: the screen
// works out the month's free cells, the selected day's card and (for a day that is not free) the
// jump to the month's next common free day, then hands the grid and the day panel their data.
// The free-day part alone (the month bucketed by day, the free cells and the jump) is timed too.
// Offscreen; the friends answer at once from a stand-in service. --quick: one run of each side, a
// smoke run that only has to finish.
//
//   bench_free_day_screen [--quick] [--runs N]

#include "../free_day_bench.h"
#include "../month_data.h"
#include "base/app_paths.h"
#include "count_option.h"
#include "providers/account/account_providers.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "pump.h"
#include "samples.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_free_days.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/fake_friend_service.h"
#include "support/fixed_now.h"
#include "support/friend_records.h"
#include "theme/theme_scope.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using velto::bench::BenchClock;
using velto::bench::kFriendEntries;
using velto::bench::kFriends;
using velto::bench::kOwnEntries;
using velto::bench::pumpUntil;
using velto::bench::Samples;

namespace {

constexpr double kAimMs = 8;

} // namespace

int main(int argc, char **argv)
{
    using namespace velto;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Times the calendar screen's month rebuild in free-day mode."_s);
    parser.addHelpOption();
    const QCommandLineOption quickOption(u"quick"_s, u"A short smoke run: one run of each side."_s);
    const QCommandLineOption runsOption(u"runs"_s, u"Timed runs of each side (default 40)."_s, u"N"_s);
    parser.addOptions({quickOption, runsOption});
    parser.process(application);
    const bool quick = parser.isSet(quickOption);
    const int runs = bench::countOption(parser, runsOption, quick ? 1 : 40);
    const int warmUps = quick ? 1 : 3;

    QTemporaryDir folder;
    setAppDataFolder(folder.path());
    const QDate march = monthKey(QDate(2026, 3, 1));
    const test::FixedNow now(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));

    auto service = std::make_shared<test::FakeFriendService>();
    QList<Event> own = bench::ownCalendar(march, kOwnEntries);
    for (quint32 friendNumber = 1; friendNumber <= kFriends; ++friendNumber) {
        const QString id = u"friend-%1"_s.arg(friendNumber);
        service->relations.append(test::relation(id));
        service->events.insert(id, bench::friendMonth(march, kFriendEntries, friendNumber));
    }

    state::Container container({
        state::overrideValue(signedInUserIdProvider, std::nullopt),
        state::overrideValue(friendServiceProvider, std::shared_ptr<FriendService>(service)),
        state::overrideValue(friendColorPrefsProvider, nullptr),
        bench::ownEventsOverride(),
    });
    container.notifier(bench::ownEventsProvider).setState(own);

    QWidget window;
    setTheme(&window, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
    auto *screen = new CalendarScreen(container);
    auto *box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(screen);
    window.resize(1280, 720);
    window.show();
    pumpUntil(u"the friends and the own entries"_s, [&] {
        return container.read(freeDayCandidatesProvider).size() == kFriends &&
               screen->grid()->gridData().events.size() == kOwnEntries;
    });
    for (const Friendship &relation : container.read(freeDayCandidatesProvider))
        container.notifier(freeDayPickProvider).toggle(relation.otherId);

    // A day of March that is not free for everybody, so the day's card runs the jump search.
    QList<QList<Event>> lists{own};
    for (const Friendship &relation : service->relations)
        lists.append(service->events.value(relation.otherId));
    const QList<FreeDay> marchDays = monthFreeDays(march, lists);
    const auto busy =
        std::find_if(marchDays.begin() + 1, marchDays.end(), [](const FreeDay &day) { return !day.isFreeDay(); });
    const QDate selected = march.addDays(busy == marchDays.end() ? 1 : busy - marchDays.begin());
    container.notifier(selectedDayProvider).select(selected);

    const qsizetype marchEntry =
        std::distance(own.begin(), std::find_if(own.begin(), own.end(), [&](const Event &e) {
                          return e.startAt.date().month() == 3 && e.startAt.date().year() == 2026;
                      }));
    const auto rebuilds = [&] {
        Samples samples;
        for (int run = 0; run < warmUps + runs; ++run) {
            own[marchEntry].endAt = own[marchEntry].endAt.addSecs(60);
            const QDateTime expected = own[marchEntry].endAt;
            const auto start = BenchClock::now();
            container.notifier(bench::ownEventsProvider).setState(own);
            pumpUntil(u"the grid to hold the changed entry"_s,
                      [&] { return screen->grid()->gridData().events.at(marchEntry).endAt == expected; });
            if (run >= warmUps)
                samples.add(BenchClock::now() - start);
        }
        return samples;
    };

    const Samples plain = rebuilds();
    container.notifier(freeDayModeProvider).setState(true);
    pumpUntil(u"the grid's free days"_s, [&] { return !screen->grid()->gridData().freeDays.isEmpty(); });
    const Samples freeMode = rebuilds();
    const qsizetype painted = screen->grid()->gridData().freeDays.size();

    FreeDayInputs inputs{.ownEvents = own,
                         .friends = container.read(freeDayFriendsProvider),
                         .focusedMonth = container.read(overlayMonthEventsProvider(march)).latest(),
                         .selectedMonth = container.read(overlayMonthEventsProvider(march)).latest(),
                         .focused = selected,
                         .selected = selected,
                         .today = veltoNow().date()};
    Samples search;
    for (int run = 0; run < warmUps + runs; ++run) {
        const auto start = BenchClock::now();
        const CalendarFreeDays freeDays(inputs);
        (void)freeDays.focusedFreeDays();
        (void)freeDays.card();
        if (run >= warmUps)
            search.add(BenchClock::now() - start);
    }

    QTextStream out(stdout);
    out << u"bench_free_day_screen: %1 build, offscreen 1280x720, %2 runs after %3 unmeasured; %4 friends x %5 entries in March 2026, %6 own entries; %7 days painted free, day %8 selected"_s
               .arg(QStringLiteral(VELTO_BENCH_BUILD_TYPE))
               .arg(runs)
               .arg(warmUps)
               .arg(kFriends)
               .arg(kFriendEntries)
               .arg(kOwnEntries)
               .arg(painted)
               .arg(selected.toString(Qt::ISODate))
        << '\n';
    if (QStringLiteral(VELTO_BENCH_BUILD_TYPE) == u"Debug")
        out << "(an unoptimised build: build with VELTO_BUILD_TYPE=Release for figures to quote)\n";
    out << bench::timingRow(u"month rebuilt, free-day mode off"_s, plain, 58) << '\n';
    out << bench::timingRow(u"month rebuilt, free-day mode on (free cells, card, jump)"_s, freeMode, 58) << '\n';
    out << u"free-day mode adds %1 ms at the median (aim: under %2 ms)"_s
               .arg(freeMode.median() - plain.median(), 0, 'f', 3)
               .arg(kAimMs)
        << '\n';
    out << bench::timingRow(u"of which the month's free days, cells and card alone"_s, search, 58) << '\n';
    return 0;
}
