#include "sqlite_worker.h"

#include "base/private_files.h"
#include "connection.h"
#include "storage_error.h"
#include "table_change_hub.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// SQLite would make a new file with the mode the umask leaves; one made here first is its owner's
// alone, and SQLite gives the -wal and -shm files it adds the mode of the file they belong to.
void createPrivately(const QString &path)
{
    QFile file(path);
    // Fails when the file is there already or cannot be made; opening it then tells which.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile))
        return;
    // The umask may have taken the owner's own bits away.
    if (!file.setPermissions(kOwnerOnlyFile))
        throw StorageError(SQLITE_CANTOPEN, u"cannot give %1 its owner's mode"_s.arg(path));
}

} // namespace

SqliteWorker::SqliteWorker(DatabaseSetup setup, std::weak_ptr<TableChangeHub> hub)
    : m_setup(std::move(setup)), m_hub(std::move(hub)), m_thread(QThread::create([this] { loop(); }))
{
    m_thread->setObjectName(u"velto-sqlite"_s);
    m_thread->start();
}

SqliteWorker::~SqliteWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread->wait();
}

bool SqliteWorker::isRunning() const
{
    return m_thread->isRunning();
}

void SqliteWorker::post(std::shared_ptr<DatabaseJob> job)
{
    enqueue(Entry{std::move(job)});
}

void SqliteWorker::postClose(std::shared_ptr<DatabaseJob> job)
{
    enqueue(Entry{std::move(job), Step::close});
}

void SqliteWorker::postMark(std::shared_ptr<DatabaseJob> job)
{
    enqueue(Entry{std::move(job), Step::mark});
}

void SqliteWorker::enqueue(Entry entry)
{
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(entry));
    }
    m_wake.notify_one();
}

void SqliteWorker::loop()
{
    for (;;) {
        Entry entry;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                break;
            entry = std::move(m_queue.front());
            m_queue.pop_front();
        }
        switch (entry.step) {
        case Step::run:
            execute(*entry.job);
            break;
        case Step::close:
            closeConnection();
            break;
        case Step::mark:
            break;
        }
        finish(std::move(entry.job), m_connection ? m_connection->takeCommittedChanges() : TableChanges());
    }
    m_connection.reset();
}

void SqliteWorker::execute(DatabaseJob &job)
{
    try {
        job.run(connection());
    } catch (...) {
        job.fail(std::current_exception());
    }
}

void SqliteWorker::closeConnection()
{
    m_connection.reset();
    m_failure = std::make_exception_ptr(StorageError::closed());
}

void SqliteWorker::finish(std::shared_ptr<DatabaseJob> job, TableChanges changes)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [hub = m_hub, job = std::move(job), changes = std::move(changes)] {
            if (auto target = hub.lock(); target && !changes.isEmpty())
                target->report(changes);
            job->complete();
        },
        Qt::QueuedConnection);
}

Connection &SqliteWorker::connection()
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    if (m_connection)
        return *m_connection;

    QString path;
    try {
        path = m_setup.path();
        if (path.isEmpty())
            throw StorageError(SQLITE_CANTOPEN, u"the application data folder is unknown"_s);
    } catch (...) {
        m_failure = std::current_exception();
        throw;
    }
    // A missing folder is created; when that fails, opening fails and the next job tries again.
    const QString folder = QFileInfo(path).absolutePath();
    if (!makeDataFolder(folder))
        throw StorageError(SQLITE_CANTOPEN, u"cannot create the folder %1"_s.arg(folder));
    createPrivately(path);

    std::unique_ptr<Connection> opened = Connection::open(path);
    try {
        opened->transaction([&] { m_setup.migrate(*opened); });
    } catch (const StorageError &error) {
        // Another program holding the file is no fault of the file: the next job tries again.
        if (error.primaryCode() != SQLITE_BUSY && error.primaryCode() != SQLITE_LOCKED)
            m_failure = std::current_exception();
        throw;
    } catch (...) {
        m_failure = std::current_exception();
        throw;
    }
    opened->useWriteAheadLog();
    // Nobody has read anything yet, so the schema's own writes need no report.
    (void)opened->takeCommittedChanges();
    m_connection = std::move(opened);
    return *m_connection;
}

} // namespace velto
