#pragma once

#include "database_job.h"
#include "table_changes.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace velto {

class Connection;
class TableChangeHub;

// How a database reaches its file. Both run on the worker when the first job arrives.
struct DatabaseSetup {
    // The file's path. A failure here is final for the database object.
    std::function<QString()> path;
    // Brings the schema up to date inside the opening transaction, before the file is switched to
    // a write-ahead log. A failure rolls everything back and is final for the database object.
    std::function<void(Connection &)> migrate;
};

// The one thread that owns the connection. Jobs run one at a time in the order they were posted;
// after each, its committed changes go to the hub on the application thread, then the job completes.
class SqliteWorker
{
public:
    SqliteWorker(DatabaseSetup setup, std::weak_ptr<TableChangeHub> hub);
    // Runs the jobs posted so far, closes the connection and ends the thread.
    ~SqliteWorker();
    SqliteWorker(const SqliteWorker &) = delete;
    SqliteWorker &operator=(const SqliteWorker &) = delete;

    // False when the thread could not be started.
    [[nodiscard]] bool isRunning() const;

    void post(std::shared_ptr<DatabaseJob> job);
    // Closes the connection after the jobs posted before; every later job fails.
    void postClose(std::shared_ptr<DatabaseJob> job);
    // Completes `job`, never run, once the jobs posted before have completed.
    void postMark(std::shared_ptr<DatabaseJob> job);

private:
    enum class Step { run, close, mark };
    struct Entry {
        std::shared_ptr<DatabaseJob> job;
        Step step = Step::run;
    };

    void enqueue(Entry entry);
    void loop();
    void execute(DatabaseJob &job);
    void closeConnection();
    [[nodiscard]] Connection &connection();
    void finish(std::shared_ptr<DatabaseJob> job, TableChanges changes);

    const DatabaseSetup m_setup;
    const std::weak_ptr<TableChangeHub> m_hub;
    std::unique_ptr<QThread> m_thread;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_queue;
    bool m_stopping = false;

    // Worker thread only.
    std::unique_ptr<Connection> m_connection;
    std::exception_ptr m_failure;
};

} // namespace velto
