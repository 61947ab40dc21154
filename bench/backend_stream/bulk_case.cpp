/*
 * Measures how a bulk write by user A reaches A's two watchers while user B keeps making small
 * writes. Each round takes new users, opens the watchers before the bulk is written, and loops
 * over B's writes until both of A's watchers have every row. Only then are the counts checked for
 * strays and repeats and the times recorded.
 */
#include "bulk_case.h"

#include "bench_writes.h"
#include "bulk_watchers.h"

#include <QJsonArray>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <stdexcept>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// How long the bulk may bring A's watchers nothing new: on a busy machine it comes slower, but on.
constexpr std::chrono::milliseconds bulkStill = 30s;
// Between B's writes: a person saving now and then, not a load of its own.
constexpr unsigned long otherWritePauseMs = 10;

// These index the arrivals, so their order must be that of the watchers' list in measureBulk.
enum Watcher : qsizetype { ownerFiltered, ownerAll, other };

// At least, not exactly: a repeated change must end the loop as well, so that the exact check
// after it can report it.
bool ownerHasAll(const QList<BulkArrivals> &arrivals, qsizetype rows)
{
    return arrivals[ownerFiltered].count >= rows && arrivals[ownerAll].count >= rows;
}

// The changes that reached A's watchers, both together.
qsizetype ownerArrivals(const QList<BulkArrivals> &arrivals)
{
    return arrivals[ownerFiltered].count + arrivals[ownerAll].count;
}

} // namespace

BulkFigures measureBulk(test::LocalBackend &backend, qsizetype rows, int rounds)
{
    BulkFigures figures{.rows = rows};
    for (int round = 0; round < rounds; ++round) {
        const test::BackendUser owner = backend.createUser();
        const test::BackendUser otherUser = backend.createUser();
        const QString prefix = u"bulk-%1-"_s.arg(round);
        const BulkWatchers watchers(backend, {{owner, true}, {owner, false}, {otherUser, false}}, prefix);
        QJsonArray bulk;
        for (qsizetype i = 0; i < rows; ++i)
            bulk.append(benchRow(owner.id, prefix + QString::number(i), int(i)));

        figures.bulkWrite.add(timedBareWrite(backend, owner.accessToken, bulk));
        // First and last changes are timed from the bulk's answer, not from its start.
        const BenchClock::time_point answered = BenchClock::now();
        BenchClock::time_point movedAt = answered;
        qsizetype arrived = 0;
        for (int write = 0;; ++write) {
            const QList<BulkArrivals> arrivedSoFar = watchers.arrivals();
            if (ownerHasAll(arrivedSoFar, rows))
                break;
            // The limit runs from the last progress, not from the start, so a slow bulk may take
            // longer than 30 s in all. Both watchers count: for 1000 rows, 1000 and 400 arrivals
            // are reported as 1400 of 2000.
            if (const qsizetype count = ownerArrivals(arrivedSoFar); count > arrived) {
                arrived = count;
                movedAt = BenchClock::now();
            } else if (BenchClock::now() - movedAt > bulkStill) {
                throw std::runtime_error(u"the bulk stopped short of A's watchers: %1 of %2 changes"_s.arg(arrived)
                                             .arg(2 * rows)
                                             .toStdString());
            }
            // Each write is waited for, so B never has two under way. Its ids, b-0, b-1 and on,
            // lie outside the bulk's prefix.
            figures.otherWrite.add(
                timedBareWrite(backend, otherUser.accessToken, {benchRow(otherUser.id, u"b-%1"_s.arg(write), write)}));
            QThread::msleep(otherWritePauseMs);
        }
        const QList<BulkArrivals> arrivals = watchers.arrivals();
        if (arrivals[other].count != 0)
            throw std::runtime_error("the bulk reached B");
        // Each round adds two samples to firstChange and lastChange but one to bulkWrite: 5 rounds
        // give 10 and 5.
        for (const Watcher watcher : {ownerFiltered, ownerAll}) {
            if (arrivals[watcher].count != rows)
                throw std::runtime_error("a bulk change reached A's watcher more than once");
            figures.firstChange.add(*arrivals[watcher].first - answered);
            figures.lastChange.add(*arrivals[watcher].last - answered);
        }
    }
    return figures;
}

} // namespace velto::bench
