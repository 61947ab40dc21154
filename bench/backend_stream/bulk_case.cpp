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

constexpr std::chrono::milliseconds bulkTimeout = 120s;
// Between B's writes: a person saving now and then, not a load of its own.
constexpr unsigned long otherWritePauseMs = 10;

enum Watcher : qsizetype { ownerFiltered, ownerAll, other };

bool ownerHasAll(const QList<BulkArrivals> &arrivals, qsizetype rows)
{
    return arrivals[ownerFiltered].count >= rows && arrivals[ownerAll].count >= rows;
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
        const BenchClock::time_point answered = BenchClock::now();
        for (int write = 0; !ownerHasAll(watchers.arrivals(), rows); ++write) {
            if (BenchClock::now() - answered > bulkTimeout)
                throw std::runtime_error("the bulk did not reach A's watchers whole");
            figures.otherWrite.add(
                timedBareWrite(backend, otherUser.accessToken, {benchRow(otherUser.id, u"b-%1"_s.arg(write), write)}));
            QThread::msleep(otherWritePauseMs);
        }
        const QList<BulkArrivals> arrivals = watchers.arrivals();
        if (arrivals[other].count != 0)
            throw std::runtime_error("the bulk reached B");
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
