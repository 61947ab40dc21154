#include "database.h"

#include "base/pending_events_wait.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

Database::Database(DatabaseSetup setup) : m_setup(std::move(setup))
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
}

Database::~Database()
{
    m_watches.clear();
}

void Database::submit(std::shared_ptr<DatabaseJob> job)
{
    if (!m_closed && !m_startFailure && !m_worker) {
        m_worker = std::make_unique<SqliteWorker>(m_setup, m_hub);
        if (!m_worker->isRunning()) {
            m_startFailure = std::make_exception_ptr(
                StorageError(SQLITE_ERROR, u"the database worker thread could not be started"_s));
        }
    }
    const std::exception_ptr refusal = m_closed ? std::make_exception_ptr(StorageError::closed()) : m_startFailure;
    if (refusal) {
        job->fail(refusal);
        job->complete();
        return;
    }
    m_worker->post(std::move(job));
}

QCoro::Task<> Database::settled()
{
    const auto reading = [this] {
        return std::any_of(m_watches.begin(), m_watches.end(),
                           [](const auto &keyed) { return keyed.second->reading(); });
    };
    // A watch that heard a change while reading asks again only once that read is delivered, which
    // is after a mark posted meanwhile.
    while (m_worker && !m_closed && reading()) {
        auto mark = std::make_shared<PromiseJob<void>>([](Connection &) {});
        m_worker->postMark(mark);
        co_await mark->outcome();
    }
    // A delivered list reaches the streams' subscribers in an event posted then.
    co_await afterPendingEvents();
}

QCoro::Task<> Database::close()
{
    if (m_closed)
        co_return;
    m_closed = true;
    if (!m_worker || m_startFailure)
        co_return;
    auto job = std::make_shared<PromiseJob<void>>([](Connection &) {});
    m_worker->postClose(job);
    co_await job->outcome();
}

} // namespace velto
