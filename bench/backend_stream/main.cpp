/*
 * Runs three measurements in turn against one shared backend and prints each as soon as it is
 * done: a write to a small table, one change in a small and a large table, and a bulk insert. The
 * measure functions return plain figures and report failure by throwing, so the printing stays
 * here and a single catch turns a failure into exit code 1. Blocks printed before a failure remain
 * on the output.
 */
#include "bulk_case.h"
#include "report.h"
#include "run_options.h"
#include "stream_cases.h"

#include "support/local_backend.h"

#include <QCoreApplication>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// Times a write of one client until another client's table stream emits the new list, next to
// the write alone, the re-emit of a large table after one change, and the realtime fan-out of a
// bulk insert with another user's writes meanwhile, over the local test backend that it starts
// itself. --quick makes a short run that only has to finish.
int main(int argc, char **argv)
{
    // Made first, as the option parser needs it and the event loops that the waits run depend on
    // it.
    QCoreApplication application(argc, argv);
    const velto::bench::RunOptions options = velto::bench::parseRunOptions(
        application, u"Write-to-stream latency of the backend client over the local test backend."_s,
        u"A short smoke run: few repetitions, a smaller table."_s);
    const bool quick = options.quick;
    const int repetitions = options.repetitions;
    const qsizetype bigTable = quick ? 1'000 : 10'000;
    constexpr qsizetype smallTable = 10;
    const qsizetype bulkRows = quick ? 1'000 : 10'000;
    // The bulk has its own number of rounds, which --repetitions does not change.
    const int bulkRounds = quick ? 1 : 3;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        velto::test::LocalBackend &backend = velto::test::LocalBackend::shared();
        // The 3 in this text repeats warmUps of stream_cases.cpp; change both together.
        out << u"bench_backend_stream: %1 build, %2 repetitions after 3 unmeasured, local test backend at %3"_s.arg(
                   QStringLiteral(VELTO_BENCH_BUILD_TYPE), QString::number(repetitions), backend.url().toString())
            << '\n';
        // Flushed here and after the first two blocks, so that a long run shows its progress.
        out.flush();

        velto::bench::Report report(out);
        const velto::bench::SmallTableFigures write = velto::bench::measureSmallTable(backend, repetitions);
        report.heading(u"A inserts an event; B, signed in as the same user, watches the user's events"_s);
        report.columns();
        report.row(u"write → B's stream emits the new list (%1 rows)"_s.arg(write.tableRows), write.toStream);
        report.row(u"  A's write answered, while B watches"_s, write.writeWithStream);
        report.row(u"the same write through the client, nobody watching"_s, write.writeAlone);
        report.row(u"the same write as a bare HTTP request"_s, write.bareWrite);
        // Both sides were measured in the same rounds, so they can be compared round by round.
        report.roundRatio(u"stream emit / write through the client alone"_s, write.toStream, write.writeAlone);
        report.roundRatio(u"stream emit / bare HTTP write"_s, write.toStream, write.bareWrite);
        out.flush();

        const velto::bench::OneChangeFigures small = velto::bench::measureOneChange(backend, smallTable, repetitions);
        const velto::bench::OneChangeFigures big = velto::bench::measureOneChange(backend, bigTable, repetitions);
        report.heading(u"A changes the title of one event; B's stream emits the whole list again"_s);
        report.columns();
        for (const velto::bench::OneChangeFigures *figures : {&small, &big}) {
            report.row(u"first list of %1 rows after subscribing"_s.arg(figures->rows), figures->firstList);
            report.row(u"change → re-emit of %1 rows"_s.arg(figures->rows), figures->reEmit);
        }
        // The two tables were measured one after the other, so no round of one belongs to a round
        // of the other and only the medians are compared.
        report.ratio(u"re-emit of %1 rows / of %2 rows"_s.arg(big.rows).arg(small.rows), big.reEmit, small.reEmit);
        out.flush();

        const velto::bench::BulkFigures bulk = velto::bench::measureBulk(backend, bulkRows, bulkRounds);
        report.heading(u"A inserts %1 events in one request; A (twice) and B watch; B writes one event at a time"_s.arg(
            bulk.rows));
        report.columns();
        report.row(u"A's bulk insert answered"_s, bulk.bulkWrite);
        report.row(u"B's one-row write, while the bulk goes out"_s, bulk.otherWrite);
        report.row(u"bulk answered → first change at A's watchers"_s, bulk.firstChange);
        report.row(u"bulk answered → last change at A's watchers"_s, bulk.lastChange);
        // Counts from the bulk's answer to its last change: 10,000 rows with a median of 500 ms
        // print as 20000 rows/s.
        report.rate(u"the bulk reaches each of A's watchers at"_s, bulk.rows, bulk.lastChange);
    } catch (const std::exception &failure) {
        err << "bench_backend_stream: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
