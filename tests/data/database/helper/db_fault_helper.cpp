// Runs the local database in a process of its own for the fault tests.
//   db_fault_helper save <folder>   saves events for ever, printing each id once its save is done
//   db_fault_helper probe <folder>  reads and writes once, printing how each went

#include "data/database/local_database.h"
#include "repositories/local_event_repository.h"

#include <QCoreApplication>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::Connection;
using velto::Event;
using velto::LocalDatabase;
using velto::LocalEventRepository;
using velto::StorageError;

const QString kInsert = uR"(INSERT INTO "events" ("id", "title", "start_at", "end_at") VALUES (?1, ?2, ?3, ?4))"_s;

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString failure(const StorageError &error)
{
    return u"error %1 %2"_s.arg(error.code()).arg(error.detail());
}

// Batches of one to five events, so that a kill may land inside a transaction as well.
[[nodiscard]] QCoro::Task<> saveBatches(LocalEventRepository &events)
{
    for (int batch = 0;; ++batch) {
        QList<Event> copies;
        const QDateTime start = QDateTime::currentDateTime();
        for (int i = 0; i <= batch % 5; ++i) {
            copies.append(Event{.id = u"b%1-%2"_s.arg(batch).arg(i),
                                .title = u"일정 %1"_s.arg(batch),
                                .startAt = start,
                                .endAt = start.addSecs(3600)});
        }
        co_await events.saveAll(copies);
        for (const Event &event : copies)
            say(event.id);
    }
}

[[nodiscard]] QCoro::Task<> saveForever(LocalEventRepository &events)
{
    try {
        co_await saveBatches(events);
    } catch (const StorageError &error) {
        say(failure(error));
        QCoreApplication::exit(1);
    }
}

[[nodiscard]] QCoro::Task<> probe(LocalDatabase &database)
{
    try {
        const qint64 count = co_await database.run(
            [](Connection &connection) { return connection.queryInteger(uR"(SELECT count(*) FROM "events")"_s); });
        say(u"read ok %1"_s.arg(count));
    } catch (const StorageError &error) {
        say(u"read "_s + failure(error));
    }
    try {
        co_await database.run([](Connection &connection) {
            const QDateTime now = QDateTime::currentDateTime();
            connection.execute(kInsert, u"probe"_s, u"probe"_s, now, now);
        });
        say(u"write ok"_s);
    } catch (const StorageError &error) {
        say(u"write "_s + failure(error));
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
    const auto database = std::make_shared<LocalDatabase>([folder] { return folder; });
    LocalEventRepository events(database);
    // Each runs until the process ends; nobody awaits it.
    QTimer::singleShot(0, [&] {
        if (arguments[1] == u"save"_s)
            (void)saveForever(events);
        else
            (void)probe(*database);
    });
    return application.exec();
}
