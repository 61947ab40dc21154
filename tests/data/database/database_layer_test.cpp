/*
 * Tests Database, mostly on real SQLite files in temporary folders: jobs, change reports, watched
 * queries, errors and opening. Work goes in as a lambda through run() and gets a Connection on a
 * worker thread, while waitForTask() waits for its result or its exception. Committed writes are
 * reported through changes() by table name, and a watch() with subscribers reads its query again
 * when a table it follows was written. A list that should not come cannot be waited for, so the
 * stream tests settle the database before they check that nothing more was read.
 */
#include "support/full_disk.h"
#include "support/list_recorder.h"
#include "support/settle.h"
#include "support/wait_for_task.h"

#include "data/database/database.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::settle;

// `at` and `flag` may be NULL, so tests that need only a body can leave them out. `body` may not,
// which decides how an empty text is stored.
const QString kCreateNotes =
    uR"(CREATE TABLE "notes" ("id" TEXT NOT NULL, "body" TEXT NOT NULL, "at" INTEGER NULL, "flag" INTEGER NULL, )"
    uR"(PRIMARY KEY ("id")))"_s;
const QString kCreateTags = uR"(CREATE TABLE "tags" ("name" TEXT NOT NULL, PRIMARY KEY ("name")))"_s;
// A plain INSERT, so a repeated id fails on the primary key. Tests that need a failing statement
// rely on this.
const QString kInsertNote = uR"(INSERT INTO "notes" ("id", "body") VALUES (?1, ?2))"_s;
const QString kInsertTag = uR"(INSERT INTO "tags" ("name") VALUES (?1))"_s;
// Sorted by id, so tests that compare whole lists pick ids whose text order is the order they
// expect.
const QString kBodies = uR"(SELECT "body" FROM "notes" ORDER BY "id")"_s;
// Gives exactly one row even for an empty table, so one converted row means one read;
// CountingWatch depends on it.
const QString kCount = uR"(SELECT count(*) FROM "notes")"_s;

QString body(const Row &row)
{
    return row.text(0);
}

// A small two-table file in a temporary folder.
class DatabaseLayerTest : public ::testing::Test
{
protected:
    // The path is captured by value, because the setup keeps the lambda after this function has
    // returned.
    DatabaseSetup setup()
    {
        return DatabaseSetup{
            .path = [path = m_folder.filePath(u"layer.sqlite"_s)] { return path; },
            .migrate =
                [](Connection &connection) {
                    // A new file has user_version 0. Setting it to 1 after creating the tables
                    // keeps a later opening of the same file from creating them again, which would
                    // fail.
                    if (connection.queryInteger(u"PRAGMA user_version"_s) == 0) {
                        connection.execute(kCreateNotes);
                        connection.execute(kCreateTags);
                        connection.execute(u"PRAGMA user_version = 1"_s);
                    }
                },
        };
    }

    // Reads through a job of its own. Reads make no report, so this can be called between checks
    // of `reports`.
    QStringList bodies()
    {
        return test::waitForTask(m_database.run([](Connection &c) { return c.select(kBodies, body); }));
    }

    // Returns once the write is done, so the next lines can count on the row. Each call is a
    // separate job and adds an entry to `reports`.
    void insert(const QString &id, const QString &text)
    {
        test::waitForTask(m_database.run([=](Connection &c) { c.execute(kInsertNote, id, text); }));
    }

    // Every report of the hub, one entry per committed job.
    QList<QStringList> reports;

    // The order of these members matters. setup() uses the folder, so it must exist before the
    // database, and destruction runs the other way: the listener goes first, then the database,
    // then the folder with the file in it.
    QTemporaryDir m_folder;
    Database m_database{setup()};
    // Listens to both tables, so a test that expects no report would notice a write to either.
    TableChangeHub::Registration m_reportListener = m_database.changes().listen(
        {u"notes"_s, u"tags"_s}, [this](const TableChanges &changes) { reports.append(changes.tables()); });
};

// Runs a job that has to fail and returns a copy of its exception for closer checks. An exception
// of another type passes through and fails the test by itself.
template <typename Exception, typename Work>
Exception expectFailure(Database &database, Work work)
{
    try {
        test::waitForTask(database.run(std::move(work)));
    } catch (const Exception &error) {
        return error;
    }
    // The failure is recorded first. The throw then ends the test, since there is no Exception to
    // return.
    ADD_FAILURE() << "the job did not fail as expected";
    throw std::logic_error("no failure");
}

// Each text has to come back unchanged: quotes, SQL, placeholder names, characters outside the
// basic plane and a text too long for one default database page.
TEST_F(DatabaseLayerTest, TextIsBoundNeverSpliced)
{
    const QStringList texts = {
        u"it's"_s,
        uR"("quoted" and 'single')"_s,
        uR"('); DROP TABLE "notes"; --)"_s,
        u"?1 :name @x $y %s"_s,
        u"일정 메모 — 벨토"_s,
        u"😀 \u00e9 \u4e2d"_s,
        QString(),
        QString(5000, u'가'),
    };
    // Two digits with a leading zero keep the text order of the ids equal to the list order;
    // unpadded, "10" would sort before "2".
    for (qsizetype i = 0; i < texts.size(); ++i)
        insert(u"%1"_s.arg(i, 2, 10, QLatin1Char('0')), texts[i]);

    QStringList expected = texts;
    // Index 6 is the QString() in the list above and has to move along if a text is inserted
    // before it.
    expected[6] = u""_s; // an empty text is stored as '' (the column is NOT NULL)
    EXPECT_EQ(bodies(), expected);
}

TEST_F(DatabaseLayerTest, DateTimesAreWholeSecondsReadBackInLocalTime)
{
    struct Case {
        const char *name;
        QDateTime written;
        qint64 storedSeconds;
    };
    // 999 milliseconds tell dropping from rounding: rounding would store second 16 instead of 15.
    const QDateTime local(QDate(2026, 3, 7), QTime(9, 30, 15, 999), Qt::LocalTime);
    // 1772841601 is 20519 days of 86400 seconds plus the one second after midnight. For -1500 ms,
    // rounding down would give -2, while dropping the fraction gives -1.
    const Case cases[] = {
        {"milliseconds dropped", local, local.toSecsSinceEpoch()},
        {"UTC is the same instant", QDateTime(QDate(2026, 3, 7), QTime(0, 0, 1), Qt::UTC), 1772841601},
        {"fraction before 1970 dropped toward zero", QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC), -1},
    };
    for (const Case &c : cases) {
        const auto [stored, read] = test::waitForTask(m_database.run([&](Connection &connection) {
            // The id is the same for each case, so the row is replaced and the reads below, which
            // have no WHERE, find just one row.
            connection.execute(uR"(INSERT OR REPLACE INTO "notes" ("id", "body", "at") VALUES ('t', '', ?1))"_s,
                               c.written);
            const qint64 seconds = connection.queryInteger(uR"(SELECT "at" FROM "notes")"_s);
            const QList<QDateTime> times =
                connection.select(uR"(SELECT "at" FROM "notes")"_s, [](const Row &row) { return row.dateTime(0); });
            return std::pair(seconds, times.front());
        }));
        EXPECT_EQ(stored, c.storedSeconds) << c.name;
        // Only the instant is stored, not the time zone, so a time written in UTC comes back as
        // local time too.
        EXPECT_EQ(read.timeSpec(), Qt::LocalTime) << c.name;
        EXPECT_EQ(read.toSecsSinceEpoch(), c.storedSeconds) << c.name;
        EXPECT_EQ(read.time().msec(), 0) << c.name;
    }
}

TEST_F(DatabaseLayerTest, BooleansAndColoursAreIntegers)
{
    const auto [stored, flags] = test::waitForTask(m_database.run([](Connection &connection) {
        const QString insert = uR"(INSERT INTO "notes" ("id", "body", "flag") VALUES (?1, '', ?2))"_s;
        connection.execute(insert, u"a"_s, true);
        connection.execute(insert, u"b"_s, false);
        connection.execute(insert, u"c"_s, 7);
        // 0xFFC8623A is 4291322426, above 2147483647, the largest signed 32-bit value. Bound or
        // read as an int it would come back negative.
        connection.execute(insert, u"d"_s, quint32(0xFFC8623A));
        const QString read = uR"(SELECT "flag" FROM "notes" ORDER BY "id")"_s;
        return std::pair(connection.select(read, [](const Row &row) { return row.integer(0); }),
                         connection.select(read, [](const Row &row) { return row.boolean(0); }));
    }));
    EXPECT_EQ(stored, (QList<qint64>{1, 0, 7, 4291322426}));
    // Any value but 0 reads as true, so the 7 does as well.
    EXPECT_EQ(flags, (QList<bool>{true, false, true, true}));
}

// `at` accepts NULL, so an invalid time bound as NULL would be stored without complaint. The error
// has to come from the binding, and the empty table and missing report show that no row was
// written.
TEST_F(DatabaseLayerTest, InvalidDateTimeIsRefusedBeforeTheStatementRuns)
{
    const auto error = expectFailure<StorageError>(m_database, [](Connection &connection) {
        connection.execute(uR"(INSERT INTO "notes" ("id", "body", "at") VALUES ('x', '', ?1))"_s, QDateTime());
    });
    EXPECT_EQ(error.code(), SQLITE_MISMATCH);
    EXPECT_TRUE(error.detail().contains(u"invalid data"_s));
    EXPECT_TRUE(bodies().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(DatabaseLayerTest, WritesReportTheirTableOnlyWhenRowsChanged)
{
    // Gives the update of a stored id a row to match. Its own report is cleared so that it does
    // not count.
    insert(u"a"_s, u"first"_s);
    reports.clear();
    struct Case {
        const char *name;
        QString sql;
        QStringList expected;
    };
    const QStringList notes = {u"notes"_s};
    // The cases run in order on one file and build on each other: b is inserted, updated, then
    // replaced, and the last delete finds the table emptied by the one before. Deleting every row
    // has its own case because SQLite can clear a table without visiting its rows, and its update
    // hook is not called then.
    const Case cases[] = {
        {"insert", uR"(INSERT INTO "notes" ("id", "body") VALUES ('b', 'x'))"_s, notes},
        {"insert or update of an existing row",
         uR"(INSERT INTO "notes" ("id", "body") VALUES ('b', 'y') )"
         uR"(ON CONFLICT ("id") DO UPDATE SET "body" = excluded."body")"_s,
         notes},
        {"insert or replace", uR"(INSERT OR REPLACE INTO "notes" ("id", "body") VALUES ('b', 'z'))"_s, notes},
        {"update of an unknown id", uR"(UPDATE "notes" SET "body" = 'q' WHERE "id" = 'nope')"_s, {}},
        {"update of a stored id", uR"(UPDATE "notes" SET "body" = 'q' WHERE "id" = 'a')"_s, notes},
        {"delete of an unknown id", uR"(DELETE FROM "notes" WHERE "id" = 'nope')"_s, {}},
        {"read", kBodies, {}},
        {"other table", uR"(INSERT INTO "tags" ("name") VALUES ('t'))"_s, {u"tags"_s}},
        {"delete of every row", uR"(DELETE FROM "notes")"_s, notes},
        {"delete of every row of an empty table", uR"(DELETE FROM "notes")"_s, {}},
    };
    for (const Case &c : cases) {
        reports.clear();
        test::waitForTask(m_database.run([&](Connection &connection) { connection.prepare(c.sql).run(); }));
        // A job that changed nothing must give no report at all, not one with an empty list of
        // tables.
        QList<QStringList> expected;
        if (!c.expected.isEmpty())
            expected.append(c.expected);
        EXPECT_EQ(reports, expected) << c.name;
    }
}

// Three writes to two tables give a single report, and notes is named once although it was written
// twice.
TEST_F(DatabaseLayerTest, TransactionReportsOnceAfterCommit)
{
    test::waitForTask(m_database.run([](Connection &connection) {
        connection.transaction([&] {
            connection.execute(kInsertNote, u"a"_s, u"1"_s);
            connection.execute(kInsertTag, u"t"_s);
            connection.execute(kInsertNote, u"b"_s, u"2"_s);
        });
    }));
    EXPECT_EQ(reports, (QList<QStringList>{{u"notes"_s, u"tags"_s}}));
}

// An exception that has nothing to do with the database also rolls the transaction back, and it
// reaches the caller with its own type.
TEST_F(DatabaseLayerTest, RolledBackTransactionLeavesNoRowsAndNoReport)
{
    expectFailure<std::runtime_error>(m_database, [](Connection &connection) {
        connection.transaction([&] {
            connection.execute(kInsertNote, u"a"_s, u"1"_s);
            connection.execute(kInsertTag, u"t"_s);
            throw std::runtime_error("changed my mind");
        });
    });
    EXPECT_TRUE(bodies().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    // The connection is usable again afterwards.
    insert(u"b"_s, u"after"_s);
    EXPECT_EQ(bodies(), QStringList{u"after"_s});
}

// Outside a transaction each statement commits by itself, so the first row stays although the job
// fails on the second. Without a report for it, watches would go on showing a list that lacks the
// row.
TEST_F(DatabaseLayerTest, StatementCommittedBeforeAFailureIsStillReported)
{
    const auto error = expectFailure<StorageError>(m_database, [](Connection &connection) {
        connection.execute(kInsertNote, u"a"_s, u"kept"_s);
        connection.execute(kInsertNote, u"a"_s, u"duplicate"_s);
    });
    // This is the extended code, not just SQLITE_CONSTRAINT. SQLite words a primary key conflict
    // as a failed UNIQUE constraint.
    EXPECT_EQ(error.code(), SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_TRUE(error.detail().contains(u"UNIQUE constraint failed: notes.id"_s)) << error.what();
    EXPECT_EQ(bodies(), QStringList{u"kept"_s});
    EXPECT_EQ(reports, QList<QStringList>{{u"notes"_s}});
}

TEST_F(DatabaseLayerTest, JobsAndRowConversionsRunOnOneWorkerThread)
{
    QThread *const applicationThread = QThread::currentThread();
    QThread *const first = test::waitForTask(m_database.run([](Connection &) { return QThread::currentThread(); }));
    QThread *const second = test::waitForTask(m_database.run([](Connection &) { return QThread::currentThread(); }));
    EXPECT_NE(first, applicationThread);
    EXPECT_EQ(first, second);

    insert(u"a"_s, u"x"_s);
    // Written on the worker thread and read on the test's thread, hence atomic.
    std::atomic<QThread *> converterThread = nullptr;
    test::ListRecorder<QString> recorder(m_database.watch<QString>(kBodies, {u"notes"_s}, [&](const Row &row) {
        converterThread = QThread::currentThread();
        return row.text(0);
    }));
    ASSERT_TRUE(recorder.waitForLists(1));
    // Converters given to watch() run on the worker thread, so they must not touch objects that
    // belong to the application's thread.
    EXPECT_EQ(converterThread.load(), first);
}

// Counts the reads of a one-row query: each read converts exactly one row.
class CountingWatch
{
public:
    explicit CountingWatch(Database &database) : m_database(database) {}
    // The lambda keeps `this`, so a CountingWatch has to outlive the recorders of its streams.
    // Each call asks for the same query and table anew; that the calls end up sharing one read is
    // the database's doing.
    [[nodiscard]] ListStream<qint64> stream()
    {
        return m_database.watch<qint64>(kCount, {u"notes"_s}, [this](const Row &row) {
            ++reads;
            return row.integer(0);
        });
    }
    // Incremented on the worker thread while the test's thread reads it.
    std::atomic<int> reads = 0;

private:
    Database &m_database;
};

TEST_F(DatabaseLayerTest, WatchIsSharedByItsSubscribersAndReplaysToLateOnes)
{
    CountingWatch counting(m_database);
    test::ListRecorder<qint64> first(counting.stream());
    test::ListRecorder<qint64> second(counting.stream());
    ASSERT_TRUE(first.waitForLists(1));
    ASSERT_TRUE(second.waitForLists(1));
    // A second read could still be on its way when both lists have arrived, so the count means
    // something only after settling.
    settle(m_database);
    EXPECT_EQ(counting.reads.load(), 1);

    insert(u"a"_s, u"x"_s);
    ASSERT_TRUE(first.waitForLists(2));
    ASSERT_TRUE(second.waitForLists(2));
    settle(m_database);
    EXPECT_EQ(counting.reads.load(), 2);
    EXPECT_EQ(first.lists(), (QList<QList<qint64>>{{0}, {1}}));
    EXPECT_EQ(second.lists(), first.lists());

    // A late subscriber gets the current list alone, not the earlier {0}, and causes no read: the
    // count stays at 2.
    test::ListRecorder<qint64> late(counting.stream());
    ASSERT_TRUE(late.waitForLists(1));
    EXPECT_EQ(late.lists(), (QList<QList<qint64>>{{1}}));
    settle(m_database);
    EXPECT_EQ(counting.reads.load(), 2);
}

// The recorder in the inner block is the only subscriber. Once it is gone the insert must not
// cause a read, so the count stays at 1 until somebody listens again.
TEST_F(DatabaseLayerTest, WatchReadsOnlyWhileSomebodyListens)
{
    CountingWatch counting(m_database);
    {
        test::ListRecorder<qint64> recorder(counting.stream());
        ASSERT_TRUE(recorder.waitForLists(1));
    }
    insert(u"a"_s, u"x"_s);
    settle(m_database);
    EXPECT_EQ(counting.reads.load(), 1);

    test::ListRecorder<qint64> again(counting.stream());
    ASSERT_TRUE(again.waitForLists(2)); // the old list at once, then a fresh read
    EXPECT_EQ(again.lists().back(), QList<qint64>{1});
    EXPECT_EQ(counting.reads.load(), 2);
}

// The delete matches no row and the other statement writes a table the watch does not follow, so
// neither is a reason to read again.
TEST_F(DatabaseLayerTest, WriteThatChangesNothingGivesNoNewList)
{
    CountingWatch counting(m_database);
    test::ListRecorder<qint64> recorder(counting.stream());
    ASSERT_TRUE(recorder.waitForLists(1));
    test::waitForTask(m_database.run([](Connection &connection) {
        connection.execute(uR"(DELETE FROM "notes" WHERE "id" = ?1)"_s, u"nope"_s);
        connection.execute(kInsertTag, u"elsewhere"_s);
    }));
    settle(m_database);
    EXPECT_EQ(recorder.lists().size(), 1);
    EXPECT_EQ(counting.reads.load(), 1);
}

TEST_F(DatabaseLayerTest, LastListReflectsLastWriteUnderABurst)
{
    test::ListRecorder<QString> recorder(m_database.watch<QString>(kBodies, {u"notes"_s}, body));
    ASSERT_TRUE(recorder.waitForLists(1));

    constexpr int kWrites = 60;
    QStringList expected;
    std::vector<QCoro::Task<>> writes;
    for (int i = 0; i < kWrites; ++i) {
        // Three padded digits make the order of insertion the order by id, so `expected` can
        // simply be appended to.
        const QString id = u"%1"_s.arg(i, 3, 10, QLatin1Char('0'));
        expected.append(id);
        // The id is copied into the job, which may run after this pass of the loop has ended.
        writes.push_back(m_database.run([id](Connection &c) { c.execute(kInsertNote, id, id); }));
        // Let some reports and reads interleave with the writes still queued.
        if (i % 7 == 0)
            QCoreApplication::processEvents();
    }
    for (auto &write : writes)
        test::waitForTask(std::move(write));
    settle(m_database);

    ASSERT_FALSE(recorder.lists().isEmpty());
    EXPECT_EQ(recorder.lists().back(), expected);
    // The first list plus at most one for each write. There may be fewer, since one read can cover
    // several writes.
    EXPECT_LE(recorder.lists().size(), kWrites + 1);
    // The test only inserts, so lists can only grow. A shorter list after a longer one would come
    // from a read that was overtaken.
    for (qsizetype i = 1; i < recorder.lists().size(); ++i)
        EXPECT_GE(recorder.lists()[i].size(), recorder.lists()[i - 1].size()) << "an older read arrived late";
}

// The bodies a watch's subscriber holds when the writes sent together are done, and once the
// database has settled after them.
QCoro::Task<std::pair<QStringList, QStringList>> writeThenSettle(Database &database,
                                                                 const test::ListRecorder<QString> &recorder,
                                                                 const QStringList &notes, const QStringList &tags)
{
    // The parameters are references used across suspensions, so the caller must keep them alive
    // until the task is done. The test does so by waiting for it at once.
    std::vector<QCoro::Task<>> writes;
    for (const QString &id : notes)
        writes.push_back(database.run([id](Connection &c) { c.execute(kInsertNote, id, id); }));
    for (const QString &name : tags)
        writes.push_back(database.run([name](Connection &c) { c.execute(kInsertTag, name); }));
    // Awaited only after all of them were sent. Awaiting each before sending the next would give
    // the watch time to catch up in between.
    for (QCoro::Task<> &write : writes)
        co_await std::move(write);
    // Copied before the wait, because the recorder may take in newer lists while this coroutine is
    // suspended.
    QStringList written = recorder.lists().back();
    auto settling = database.settled();
    co_await std::move(settling);
    co_return std::pair{std::move(written), recorder.lists().back()};
}

TEST_F(DatabaseLayerTest, SettledHandsSubscribersEveryWriteCompletedBefore)
{
    struct Step {
        const char *what;
        QStringList notes;
        QStringList tags;
        QStringList held;
    };
    // The steps share one database, so `held` grows from step to step. The last step writes only
    // tags: settling must still finish, and the list must stay as it was.
    const std::vector<Step> steps{
        {"one write, the watch idle", {u"a"_s}, {}, {u"a"_s}},
        // The second report comes while the watch reads the first: it reads again after that.
        {"two writes, the second heard mid-read", {u"b"_s, u"c"_s}, {}, {u"a"_s, u"b"_s, u"c"_s}},
        {"a write the watch does not follow", {}, {u"t"_s}, {u"a"_s, u"b"_s, u"c"_s}},
    };
    test::ListRecorder<QString> recorder(m_database.watch<QString>(kBodies, {u"notes"_s}, body));
    ASSERT_TRUE(recorder.waitForLists(1));
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const auto [written, settled] = test::waitForTask(writeThenSettle(m_database, recorder, step.notes, step.tags));
        // Before settling, the subscriber must still hold the older list. Otherwise the list would
        // have arrived anyway and the check below would prove nothing about settled().
        if (!step.notes.isEmpty()) {
            EXPECT_NE(written, step.held) << "the list came without waiting: the step shows nothing";
        }
        EXPECT_EQ(settled, step.held);
    }
}

// A second watch on the same table shows that one failing converter does not hold up the others.
// The failed stream stays open: after the update the same recorder gets a list again, without
// subscribing anew.
TEST_F(DatabaseLayerTest, RowThatCannotBeConvertedGivesAStreamErrorAndLaterWritesRecover)
{
    const auto strict = [](const Row &row) {
        if (row.text(0) == u"bad"_s)
            throw std::invalid_argument("malformed row");
        return row.text(0);
    };
    test::ListRecorder<QString> strictRecorder(m_database.watch<QString>(kBodies, {u"notes"_s}, strict));
    CountingWatch counting(m_database);
    test::ListRecorder<qint64> other(counting.stream());
    ASSERT_TRUE(strictRecorder.waitForLists(1));

    insert(u"a"_s, u"bad"_s);
    ASSERT_TRUE(strictRecorder.waitForErrors(1));
    EXPECT_EQ(strictRecorder.errors(), QStringList{u"malformed row"_s});
    ASSERT_TRUE(other.waitForLists(2));
    EXPECT_EQ(other.lists().back(), QList<qint64>{1});

    test::waitForTask(m_database.run([](Connection &c) { c.execute(uR"(UPDATE "notes" SET "body" = 'good')"_s); }));
    // The second list, counting the empty one from the start; the error in between is recorded
    // separately.
    ASSERT_TRUE(strictRecorder.waitForLists(2));
    EXPECT_EQ(strictRecorder.lists().back(), QStringList{u"good"_s});
}

// The followed table exists and only the query names a missing one. watch() itself does not throw;
// SQLite's message arrives through the stream.
TEST_F(DatabaseLayerTest, FailingQueryGivesAStreamError)
{
    test::ListRecorder<QString> recorder(
        m_database.watch<QString>(uR"(SELECT "body" FROM "missing")"_s, {u"notes"_s}, body));
    ASSERT_TRUE(recorder.waitForErrors(1));
    EXPECT_TRUE(recorder.errors().front().contains(u"no such table: missing"_s));
}

TEST_F(DatabaseLayerTest, FullFileFailsWithStorageErrorAndKeepsWhatWasStored)
{
    insert(u"a"_s, u"kept"_s);
    const auto error = expectFailure<StorageError>(m_database, [](Connection &connection) {
        // A file that may not grow stands in for a full disk.
        const qint64 pages = connection.queryInteger(u"PRAGMA page_count"_s);
        connection.prepare(u"PRAGMA max_page_count = %1"_s.arg(pages)).run();
        // Fifty bodies of 4000 characters come to 200000 bytes, far more than a small file has
        // free. The transaction takes back the rows that still fitted, so only "kept" remains.
        connection.transaction([&] {
            for (int i = 0; i < 50; ++i)
                connection.execute(kInsertNote, u"big%1"_s.arg(i), QString(4000, u'x'));
        });
    });
    EXPECT_EQ(error.primaryCode(), SQLITE_FULL);
    EXPECT_EQ(error.message(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s);
    EXPECT_EQ(bodies(), QStringList{u"kept"_s});
}

// A disk that refuses to grow the file, as a full one does: the write fails with words for people.
TEST_F(DatabaseLayerTest, AFullDiskFailsTheWriteWithAMessageForPeople)
{
    insert(u"a"_s, u"kept"_s);
    // The FullDisk lives only inside this lambda, so it is gone before the stored bodies are read
    // back.
    const auto error = [this] {
        const test::FullDisk full;
        return expectFailure<StorageError>(m_database, [](Connection &connection) {
            connection.transaction([&] {
                for (int i = 0; i < 50; ++i)
                    connection.execute(kInsertNote, u"big%1"_s.arg(i), QString(4000, u'x'));
            });
        });
    }();
    // Only the message is compared, not a code, because several SQLite codes lead to these words.
    EXPECT_EQ(error.message(), u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s) << error.what();
    EXPECT_EQ(bodies(), QStringList{u"kept"_s});
}

// Whoever shows a failure of the store shows this message: a disk or file the user can look at,
// or a passing trouble worth another try. The developer's words stay in what().
TEST(StorageErrorMessage, PeopleAreToldWhatToLookAt)
{
    const QString space = u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s;
    const QString again = u"저장하지 못했어요. 다시 시도해 주세요"_s;
    // Extended codes must get the message of their family. SQLITE_IOERR_WRITE, for example, is
    // 778, which is 3 * 256 + 10, and the low byte 10 is SQLITE_IOERR.
    const std::pair<int, QString> cases[] = {
        {SQLITE_FULL, space},
        {SQLITE_IOERR_WRITE, space},
        {SQLITE_IOERR_FSYNC, space},
        {SQLITE_CANTOPEN, space},
        {SQLITE_READONLY, space},
        {SQLITE_BUSY, again},
        {SQLITE_CONSTRAINT_PRIMARYKEY, again},
        {SQLITE_MISMATCH, again},
    };
    for (const auto &[code, message] : cases) {
        const StorageError error(code, u"what went wrong"_s);
        // Read through the base class, since code that shows errors may know only that type.
        const UserFacingError &shown = error;
        EXPECT_EQ(shown.message(), message) << code;
        // what() keeps the full extended code, which the message for people leaves out.
        EXPECT_STREQ(error.what(), qPrintable(u"what went wrong (SQLite code %1)"_s.arg(code)));
    }
}

TEST(DatabaseOpening, FailureToResolveThePathIsFinal)
{
    int resolved = 0;
    Database database(DatabaseSetup{
        .path = [&resolved]() -> QString {
            ++resolved;
            return {};
        },
        .migrate = [](Connection &) {},
    });
    // Both attempts fail with the same error, yet the path is asked for only once: the first
    // failure is kept and given to later jobs.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto error = expectFailure<StorageError>(database, [](Connection &) {});
        EXPECT_TRUE(error.detail().contains(u"folder is unknown"_s));
    }
    EXPECT_EQ(resolved, 1);
}

// Unlike an unresolved path, a file that cannot be opened may become reachable, so the next job
// tries again.
TEST(DatabaseOpening, FileThatCannotBeOpenedIsTriedAgain)
{
    QTemporaryDir folder;
    // An ordinary file stands where the path needs a folder, so the database file cannot be
    // created below it.
    const QString blocker = folder.filePath(u"blocker"_s);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Database database(DatabaseSetup{
        .path = [&] { return blocker + u"/data/layer.sqlite"_s; },
        .migrate = [](Connection &) {},
    });
    const auto error = expectFailure<StorageError>(database, [](Connection &) {});
    EXPECT_EQ(error.code(), SQLITE_CANTOPEN);

    ASSERT_TRUE(QFile::remove(blocker));
    // With the blocker gone the same Database opens, and it has to create the missing folders on
    // the way.
    EXPECT_NO_THROW(test::waitForTask(database.run([](Connection &) {})));
    EXPECT_TRUE(QFile::exists(blocker + u"/data/layer.sqlite"_s));
}

TEST(DatabaseOpening, FailedMigrationRollsBackAndIsFinal)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"layer.sqlite"_s);
    int migrations = 0;
    Database database(DatabaseSetup{
        .path = [&] { return path; },
        .migrate =
            [&](Connection &connection) {
                // Counts the runs. The second attempt must repeat the stored error without
                // migrating again.
                ++migrations;
                connection.execute(kCreateNotes);
                // SQLite keeps user_version in the file, so it is rolled back together with the
                // table. If it stayed at 1, a later opening would take the half-made file for a
                // finished one.
                connection.execute(u"PRAGMA user_version = 1"_s);
                connection.execute(kCreateNotes); // fails: the table exists
            },
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto error = expectFailure<StorageError>(database, [](Connection &) {});
        EXPECT_TRUE(error.detail().contains(u"table \"notes\" already exists"_s)) << error.what();
    }
    EXPECT_EQ(migrations, 1);

    // Looks at the file through a second Database whose migration does nothing, so version 0 and
    // no tables are what the failed migration left.
    Database plain(DatabaseSetup{.path = [&] { return path; }, .migrate = [](Connection &) {}});
    const auto [version, tables] = test::waitForTask(plain.run([](Connection &connection) {
        return std::pair(connection.queryInteger(u"PRAGMA user_version"_s),
                         connection.queryInteger(u"SELECT count(*) FROM sqlite_master"_s));
    }));
    EXPECT_EQ(version, 0);
    EXPECT_EQ(tables, 0);
}

TEST(DatabaseOpening, ClosedDatabaseRefusesEveryLaterStatement)
{
    QTemporaryDir folder;
    Database database(
        DatabaseSetup{.path = [&] { return folder.filePath(u"layer.sqlite"_s); }, .migrate = [](Connection &) {}});
    // A first job makes sure the file is open, so close() has something to close.
    test::waitForTask(database.run([](Connection &) {}));
    test::waitForTask(database.close());
    EXPECT_TRUE(database.isClosed());
    const auto error = expectFailure<StorageError>(database, [](Connection &) {});
    // Jobs after close() fail with an error of their own; the file is not quietly opened again.
    EXPECT_EQ(error.code(), SQLITE_MISUSE);
    EXPECT_TRUE(error.detail().contains(u"closed"_s));
    // Nothing is delivered any more, and waiting for it neither fails nor hangs.
    EXPECT_NO_THROW(test::waitForTask(database.settled()));
}

} // namespace
} // namespace velto
