#include "free_day_bench.h"
#include "month_data.h"

#include "models/free_day.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_providers.h"
#include "pump.h"
#include "samples.h"
#include "support/fake_friend_service.h"
#include "support/friend_records.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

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

template <typename F>
Samples timed(int warmUps, int repetitions, const std::function<void()> &before, F run)
{
    Samples samples;
    for (int i = 0; i < warmUps + repetitions; ++i) {
        before();
        const BenchClock::time_point start = BenchClock::now();
        run();
        if (i >= warmUps)
            samples.add(BenchClock::now() - start);
    }
    return samples;
}

} // namespace

// Times the free-day providers with 3 friends of 300 entries in the month and 10,000 entries of
// the user's own: switching free-day mode on until the compared friends' month and the month's
// free days are in (the friends answer at once from a stand-in service, so this is the providers'
// own cost), the month's free days alone, bucketed by day once next to a scan of every list for
// each day, and the month's free days again after one own entry changed. --quick makes a short
// run that only has to finish.
int main(int argc, char **argv)
{
    using namespace velto;
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Cost of the free-day providers for one month."_s);
    parser.addHelpOption();
    const QCommandLineOption quickOption(u"quick"_s, u"A short smoke run."_s);
    parser.addOption(quickOption);
    parser.process(application);
    const bool quick = parser.isSet(quickOption);
    const int warmUps = quick ? 1 : 5;
    const int repetitions = quick ? 3 : 50;

    const QDate march = monthKey(QDate(2026, 3, 1));
    auto service = std::make_shared<test::FakeFriendService>();
    QList<QList<Event>> lists{bench::ownCalendar(march, kOwnEntries)};
    for (quint32 friendNumber = 1; friendNumber <= kFriends; ++friendNumber) {
        const QString id = u"friend-%1"_s.arg(friendNumber);
        service->relations.append(test::relation(id));
        service->events.insert(id, bench::friendMonth(march, kFriendEntries, friendNumber));
        lists.append(service->events.value(id));
    }

    state::Container container({
        state::overrideValue(signedInUserIdProvider, std::nullopt),
        state::overrideValue(friendServiceProvider, std::shared_ptr<FriendService>(service)),
        bench::ownEventsOverride(),
    });
    container.notifier(bench::ownEventsProvider).setState(lists.first());
    const state::Subscription watching =
        container.listen(monthFreeDaysProvider(march), [](const std::optional<QList<FreeDay>> &) {});
    pumpUntil(u"the friends to compare"_s,
              [&] { return container.read(freeDayCandidatesProvider).size() == kFriends; });
    for (const Friendship &relation : container.read(freeDayCandidatesProvider))
        container.notifier(freeDayPickProvider).toggle(relation.otherId);

    const auto monthIsIn = [&] {
        const state::AsyncValue<FriendMonthEvents> months = container.read(overlayMonthEventsProvider(march));
        return !months.isLoading() && months.latestOr({}).size() == kFriends &&
               container.read(monthFreeDaysProvider(march)).has_value();
    };
    const Samples modeOn = timed(
        warmUps, repetitions,
        [&] {
            container.notifier(freeDayModeProvider).setState(false);
            pumpUntil(u"the friends' month to go"_s,
                      [&] { return container.read(overlayMonthEventsProvider(march)).latestOr({}).isEmpty(); });
        },
        [&] {
            container.notifier(freeDayModeProvider).setState(true);
            pumpUntil(u"the friends' month and the month's free days"_s, monthIsIn);
        });

    const Samples bucketed = timed(
        warmUps, repetitions, [] {}, [&] { (void)monthFreeDays(march, lists); });
    const Samples perDay = timed(
        warmUps, repetitions, [] {},
        [&] {
            for (QDate day = march; day.month() == march.month(); day = day.addDays(1))
                (void)commonFreeOn(day, lists);
        });

    QList<Event> own = lists.first();
    const qsizetype marchEntry =
        std::distance(own.begin(), std::find_if(own.begin(), own.end(), [&](const Event &e) {
                          return e.startAt.date().year() == 2026 && e.startAt.date().month() == 3;
                      }));
    const Samples ownChange = timed(
        warmUps, repetitions,
        // Copying the list to change it is the editor's cost, not the providers'.
        [&] { own[marchEntry].endAt = own[marchEntry].endAt.addSecs(60); },
        [&] {
            container.notifier(bench::ownEventsProvider).setState(own);
            // A read brings the provider up to date at once, as a screen's rebuild would.
            (void)container.read(monthFreeDaysProvider(march));
        });

    QTextStream out(stdout);
    out << u"bench_free_days: %1 build, %2 runs after %3 unmeasured; %4 friends x %5 entries in March 2026, %6 own entries"_s
               .arg(QStringLiteral(VELTO_BENCH_BUILD_TYPE))
               .arg(repetitions)
               .arg(warmUps)
               .arg(kFriends)
               .arg(kFriendEntries)
               .arg(kOwnEntries)
        << '\n';
    out << bench::timingRow(u"mode on → friends' month and the month's free days in"_s, modeOn, 64) << '\n';
    out << bench::timingRow(u"the month's free days, each entry sorted into its days once"_s, bucketed, 64) << '\n';
    out << bench::timingRow(u"the same, every list scanned for each day (commonFreeOn x 31)"_s, perDay, 64) << '\n';
    out << bench::timingRow(u"one own entry changed → the month's free days again"_s, ownChange, 64) << '\n';
    return 0;
}
