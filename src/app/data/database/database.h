#pragma once

#include "base/value_stream.h"
#include "connection.h"
#include "database_job.h"
#include "sqlite_worker.h"
#include "storage_error.h"
#include "table_change_hub.h"
#include "watched_query.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace velto {

// A SQLite file reached through one worker thread. Used from the application thread: statements
// are sent as jobs and awaited; watched queries deliver whole lists. The file is opened by the
// first job. A closed database never opens again.
class Database
{
public:
    explicit Database(DatabaseSetup setup);
    virtual ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Runs `work` on the worker with the open connection and hands back its result or its error.
    // (GCC 12 destroys a capturing lambda twice when the lambda is written inside a co_await
    // expression: callers name the lambda, or the task, before awaiting it.)
    template <typename Work, typename T = std::invoke_result_t<Work &, Connection &>>
    [[nodiscard]] QCoro::Task<T> run(Work work)
    {
        auto job = std::make_shared<PromiseJob<T>>(std::move(work));
        submit(job);
        co_return co_await job->outcome();
    }

    // The whole result of `sql`, again after each committed change of one of `tables`. One watch
    // per query text and row type, shared by all its subscribers; it reads only while listened to.
    template <typename T>
    [[nodiscard]] ListStream<T> watch(const QString &sql, const QStringList &tables,
                                      std::function<T(const Row &)> convert)
    {
        return shared<T>(sql, [&](auto submit) {
            return WatchedQuery<T>::create(sql, tables, std::move(convert), std::move(submit), *m_hub);
        });
    }

    // All rows of a table, as above, where a change reads again only the rows it changed.
    template <typename T>
    [[nodiscard]] ListStream<T> watch(const WatchedTable &table, std::function<T(const Row &)> convert)
    {
        return shared<T>(table.selectAll(), [&](auto submit) {
            return WatchedQuery<T>::create(table, std::move(convert), std::move(submit), *m_hub);
        });
    }

    // Completes once every watch's subscribers hold the writes completed before the call: the reads
    // their reports asked for, and any asked for meanwhile, have been delivered. Never fails.
    [[nodiscard]] QCoro::Task<> settled();

    // Closes the connection once the jobs sent before it have run. Later statements fail at once.
    [[nodiscard]] QCoro::Task<> close();
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // Reports of committed changes, for whoever wants to follow writes besides the watches.
    [[nodiscard]] TableChangeHub &changes() { return *m_hub; }

    // Queues a job; when the database cannot take it, the job fails at once.
    void submit(std::shared_ptr<DatabaseJob> job);

private:
    // The watch of this query text and row type, made by `create` when there is none yet.
    template <typename T, typename Create>
    [[nodiscard]] ListStream<T> shared(const QString &sql, Create create)
    {
        const QString key = sql + u'\n' + QString::fromLatin1(typeid(T).name());
        for (const auto &[existingKey, existing] : m_watches) {
            if (existingKey == key)
                return std::static_pointer_cast<WatchedQuery<T>>(existing)->stream();
        }
        std::shared_ptr<WatchedQuery<T>> created =
            create([this](std::shared_ptr<DatabaseJob> job) { submit(std::move(job)); });
        m_watches.emplace_back(key, created);
        return created->stream();
    }

    const DatabaseSetup m_setup;
    const std::shared_ptr<TableChangeHub> m_hub = std::make_shared<TableChangeHub>();
    std::unique_ptr<SqliteWorker> m_worker;
    std::exception_ptr m_startFailure;
    bool m_closed = false;
    // Declared last: the watches go before the worker and the hub they use.
    std::vector<std::pair<QString, std::shared_ptr<WatchedQueryBase>>> m_watches;
};

} // namespace velto
