// Runs the local database in a process of its own for the fault tests.
//   db_fault_helper save <folder>   saves events for ever, printing each id once its save is done
//   db_fault_helper probe <folder>  reads and writes once, printing how each went

#include "services/database/local_database.h"

#include <QCoreApplication>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>

namespace {

using velto::Connection;
using velto::LocalDatabase;
using velto::StorageError;

const QString kInsert =
    QStringLiteral(R"(INSERT INTO "events" ("id", "title", "start_at", "end_at") VALUES (?1, ?2, ?3, ?4))");

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString failure(const StorageError &error)
{
    return QStringLiteral("error %1 %2").arg(error.code()).arg(error.message());
}

// Batches of one to five events, so that a kill may land inside a transaction as well.
QCoro::Task<> saveBatches(LocalDatabase &database)
{
    for (int batch = 0;; ++batch) {
        QStringList ids;
        for (int i = 0; i <= batch % 5; ++i)
            ids.append(QStringLiteral("b%1-%2").arg(batch).arg(i));
        auto save = [ids](Connection &connection) {
            connection.transaction([&] {
                for (const QString &id : ids) {
                    const QDateTime start = QDateTime::currentDateTime();
                    connection.execute(kInsert, id, QStringLiteral("일정 %1").arg(id), start, start.addSecs(3600));
                }
            });
        };
        co_await database.run(std::move(save));
        for (const QString &id : ids)
            say(id);
    }
}

QCoro::Task<> saveForever(LocalDatabase &database)
{
    try {
        co_await saveBatches(database);
    } catch (const StorageError &error) {
        say(failure(error));
        QCoreApplication::exit(1);
    }
}

QCoro::Task<> probe(LocalDatabase &database)
{
    try {
        const qint64 count = co_await database.run([](Connection &connection) {
            return connection.queryInteger(QStringLiteral(R"(SELECT count(*) FROM "events")"));
        });
        say(QStringLiteral("read ok %1").arg(count));
    } catch (const StorageError &error) {
        say(QStringLiteral("read ") + failure(error));
    }
    try {
        co_await database.run([](Connection &connection) {
            const QDateTime now = QDateTime::currentDateTime();
            connection.execute(kInsert, QStringLiteral("probe"), QStringLiteral("probe"), now, now);
        });
        say(QStringLiteral("write ok"));
    } catch (const StorageError &error) {
        say(QStringLiteral("write ") + failure(error));
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString folder = arguments[2];
    LocalDatabase database([folder] { return folder; });
    QTimer::singleShot(0, [&] {
        if (arguments[1] == QStringLiteral("save"))
            saveForever(database);
        else
            probe(database);
    });
    return application.exec();
}
