#pragma once

#include "samples.h"

#include "support/local_backend.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <optional>

namespace velto::bench {

// How the changes of one bulk reached one watcher.
struct BulkArrivals {
    qsizetype count = 0;
    std::optional<BenchClock::time_point> first;
    std::optional<BenchClock::time_point> last;
};

// Clients that watch the inserts into events through the app's realtime client, each as on a
// computer of its own, and note when the changes of a bulk (ids with one prefix) reach them.
// They live on a thread of their own, so that reading tens of thousands of changes does not
// hold up the writes that this thread times.
class BulkWatchers
{
public:
    struct Watch {
        test::BackendUser user;
        bool ownRowsOnly = false; // filtered on the user's id, as the app watches
    };

    // Signs in and subscribes every watch; throws std::runtime_error when one fails.
    BulkWatchers(const test::LocalBackend &backend, const QList<Watch> &watches, const QString &bulkPrefix);
    ~BulkWatchers();
    BulkWatchers(const BulkWatchers &) = delete;
    BulkWatchers &operator=(const BulkWatchers &) = delete;

    // What reached each watcher so far, in the order of the watches.
    [[nodiscard]] QList<BulkArrivals> arrivals() const;

private:
    class Clients;

    mutable QMutex m_mutex;
    QList<BulkArrivals> m_arrivals;
    QThread m_thread;
};

} // namespace velto::bench
