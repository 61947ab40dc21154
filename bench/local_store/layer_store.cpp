#include "layer_store.h"

#include "support/wait_for_task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

std::shared_ptr<LocalDatabase> openLocalStore(const QString &folder)
{
    auto database = std::make_shared<LocalDatabase>([folder] { return folder; });
    test::waitForTask(database->run([](Connection &) {}));
    return database;
}

void closeLocalStore(LocalDatabase &database)
{
    test::waitForTask(database.close());
}

QString createCurrentFile(const QString &folder)
{
    closeLocalStore(*openLocalStore(folder));
    return QDir(folder).filePath(LocalDatabase::fileName);
}

qint64 queryInteger(LocalDatabase &database, const QString &sql)
{
    return test::waitForTask(database.run([sql](Connection &connection) { return connection.queryInteger(sql); }));
}

qint64 countEvents(LocalDatabase &database)
{
    return queryInteger(database, uR"(SELECT count(*) FROM "events")"_s);
}

void waitUntil(const std::function<bool()> &done)
{
    // Wakes the wait below now and then, so that a delivery that never comes ends in an error.
    QTimer tick;
    tick.start(100);
    const QDeadlineTimer deadline(60'000);
    while (!done()) {
        if (deadline.hasExpired())
            throw std::runtime_error("waited a minute for the local store");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace velto::bench
