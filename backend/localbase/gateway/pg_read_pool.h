#pragma once

#include "http_response.h"
#include "pg_connection.h"

#include <QByteArray>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace velto::gateway {

// A read answered on any connection of the pool, off the gateway's thread. It must need nothing
// of the gateway's own state, and may run twice: once more when its connection was lost under it.
using PooledRead = std::function<HttpResponse(PgConnection &connection)>;

// A few database connections, each on a thread of its own, that answer reads side by side while
// the gateway's own connection goes on with writes in their order. Reads wait in line while every
// connection is busy; a lost connection is opened anew by its next read. A read goes to the
// connection that was free last, so that reads one at a time keep to one warm session: a fresh
// one reads the catalog and plans its statements anew.
class PgReadPool
{
public:
    static constexpr const char *applicationName = "velto-localbase-read";
    static constexpr int defaultSize = 4;

    // Answers are handed back on the thread of `receiver`, which must outlive the pool.
    PgReadPool(QByteArray conninfo, QObject *receiver, int size = defaultSize);
    // Ends after the reads under way; the ones still waiting are dropped, as their answers could
    // reach no one.
    ~PgReadPool();
    PgReadPool(const PgReadPool &) = delete;
    PgReadPool &operator=(const PgReadPool &) = delete;

    // Runs the read on the first free connection; `done` gets its answer on the receiver's thread.
    void submit(PooledRead read, std::function<void(HttpResponse)> done);

private:
    struct Job {
        PooledRead read;
        std::function<void(HttpResponse)> done;
    };

    struct Worker {
        std::condition_variable woken;
        std::optional<Job> job;
        std::thread thread;
    };

    void serve(Worker &worker);

    QByteArray m_conninfo;
    QObject *m_receiver;
    std::mutex m_mutex;
    std::deque<Job> m_waiting;
    std::vector<Worker *> m_idle; // the one free last at the back
    bool m_ending = false;
    std::vector<std::unique_ptr<Worker>> m_workers;
};

} // namespace velto::gateway
