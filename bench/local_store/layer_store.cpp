/*
 * Gives the benchmark blocking calls over the local store's asynchronous jobs: opening, closing
 * and reading each pass a task to finish, and waitUntil covers conditions that no single task
 * reports.
 */
#include "layer_store.h"

#include "finish.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

std::shared_ptr<LocalDatabase> openLocalStore(const QString &folder)
{
    auto database = std::make_shared<LocalDatabase>([folder] { return folder; });
    finish(u"the local store to open"_s, database->run([](Connection &) {}));
    return database;
}

void closeLocalStore(LocalDatabase &database)
{
    finish(u"the local store to close"_s, database.close());
}

QString createCurrentFile(const QString &folder)
{
    // The local store itself creates the tables, so a raw side that uses this file starts from the
    // same schema.
    closeLocalStore(*openLocalStore(folder));
    return QDir(folder).filePath(LocalDatabase::fileName);
}

qint64 queryInteger(LocalDatabase &database, const QString &sql)
{
    // The job runs on the store's worker, so it carries its own copy of the SQL.
    return finish(u"a read of the local store"_s,
                  database.run([sql](Connection &connection) { return connection.queryInteger(sql); }));
}

qint64 countEvents(LocalDatabase &database)
{
    return queryInteger(database, uR"(SELECT count(*) FROM "events")"_s);
}

void waitUntil(const QString &what, const std::function<bool()> &done)
{
    // Its timer also wakes the wait below, so that a delivery that never comes ends the run.
    const Patience waiting(what);
    // The condition is tested first, so one that already holds returns without waiting for an
    // event.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace velto::bench
