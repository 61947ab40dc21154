#include "support/list_recorder.h"
#include "support/raw_file.h"
#include "support/settle.h"
#include "support/wait_for_task.h"

#include "data/database/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace velto {
namespace {

using test::settle;

// Rows tie on "rank" on purpose, so that the rowid has to settle their order.
const QString kCreate = QStringLiteral(R"(CREATE TABLE "items" ("id" TEXT NOT NULL, "rank" INTEGER NULL, )"
                                       R"("label" TEXT NOT NULL, PRIMARY KEY ("id")))");
const WatchedTable kItems{QStringLiteral("items"),
                          {QStringLiteral("id"), QStringLiteral("rank"), QStringLiteral("label")},
                          {QStringLiteral("rank")},
                          QStringLiteral("id")};
const QString kFullRead = QStringLiteral(R"(SELECT "id", "rank", "label" FROM "items" ORDER BY "rank", "rowid")");

QString describe(const Row &row)
{
    return QStringLiteral("%1|%2|%3")
        .arg(row.text(0), row.isNull(1) ? QStringLiteral("NULL") : QString::number(row.integer(1)), row.text(2));
}

// Five rows a…e ranked 10, 20, 20, 30, 40, watched by rank; the watch counts its conversions.
class WatchedTableTest : public ::testing::Test
{
protected:
    WatchedTableTest()
    {
        run({QStringLiteral(R"(INSERT INTO "items" VALUES ('a', 10, 'A'), ('b', 20, 'B'), ('c', 20, 'C'), )"
                            R"(('d', 30, 'D'), ('e', 40, 'E'))")});
        m_recorder.emplace(m_database.watch<QString>(kItems, [this](const Row &row) {
            ++conversions;
            return describe(row);
        }));
        EXPECT_TRUE(m_recorder->waitForLists(1));
        conversions = 0;
    }

    DatabaseSetup setup()
    {
        return DatabaseSetup{
            .path = [this] { return path(); },
            .migrate =
                [](Connection &connection) {
                    if (connection.queryInteger(QStringLiteral("PRAGMA user_version")) == 0) {
                        connection.execute(kCreate);
                        connection.execute(QStringLiteral("PRAGMA user_version = 1"));
                    }
                },
        };
    }

    [[nodiscard]] QString path() const { return m_folder.filePath(QStringLiteral("items.sqlite")); }

    void run(const QStringList &statements)
    {
        test::waitForTask(m_database.run([statements](Connection &connection) {
            connection.transaction([&] {
                for (const QString &sql : statements)
                    connection.execute(sql);
            });
        }));
    }

    [[nodiscard]] QStringList fullRead()
    {
        return test::waitForTask(m_database.run([](Connection &c) { return c.select(kFullRead, describe); }));
    }

    // The watch's newest list after the writes so far.
    [[nodiscard]] QStringList watched()
    {
        settle(m_database);
        return m_recorder->lists().back();
    }

    std::atomic<int> conversions = 0;
    QTemporaryDir m_folder;
    Database m_database{setup()};
    std::optional<test::ListRecorder<QString>> m_recorder;
};

struct DeltaCase {
    const char *name;
    QStringList statements;
    // Rows converted after the change: only the changed ones.
    int conversions;
};

class WatchedTableDelta : public WatchedTableTest, public ::testing::WithParamInterface<DeltaCase>
{
};

TEST_P(WatchedTableDelta, ReadsOnlyTheChangedRowsAndEndsAsAFullReadWould)
{
    const QList<QStringList> before = m_recorder->lists();
    run(GetParam().statements);
    EXPECT_EQ(watched(), fullRead());
    EXPECT_EQ(conversions.load(), GetParam().conversions);
    EXPECT_EQ(m_recorder->lists().size(), before.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WatchedTableDelta,
    ::testing::Values(
        DeltaCase{"insert_between", {QStringLiteral(R"(INSERT INTO "items" VALUES ('f', 25, 'F'))")}, 1},
        DeltaCase{"insert_tie_goes_after", {QStringLiteral(R"(INSERT INTO "items" VALUES ('f', 20, 'F'))")}, 1},
        DeltaCase{"insert_null_first", {QStringLiteral(R"(INSERT INTO "items" VALUES ('f', NULL, 'F'))")}, 1},
        DeltaCase{"update_in_place", {QStringLiteral(R"(UPDATE "items" SET "label" = 'C2' WHERE "id" = 'c')")}, 1},
        DeltaCase{"update_moves_back", {QStringLiteral(R"(UPDATE "items" SET "rank" = 50 WHERE "id" = 'a')")}, 1},
        DeltaCase{"update_moves_forward", {QStringLiteral(R"(UPDATE "items" SET "rank" = 5 WHERE "id" = 'e')")}, 1},
        DeltaCase{"delete", {QStringLiteral(R"(DELETE FROM "items" WHERE "id" = 'b')")}, 0},
        DeltaCase{"delete_every_row", {QStringLiteral(R"(DELETE FROM "items")")}, 0},
        // REPLACE gives the row a new rowid and drops the old one unseen by the update hook.
        DeltaCase{"replace_by_key", {QStringLiteral(R"(INSERT OR REPLACE INTO "items" VALUES ('b', 35, 'B2'))")}, 1},
        DeltaCase{"mixed",
                  {QStringLiteral(R"(DELETE FROM "items" WHERE "id" = 'd')"),
                   QStringLiteral(R"(UPDATE "items" SET "rank" = 30 WHERE "id" = 'a')"),
                   QStringLiteral(R"(INSERT INTO "items" VALUES ('g', 15, 'G'), ('h', 45, 'H'))")},
                  3}),
    [](const ::testing::TestParamInfo<DeltaCase> &param) { return std::string(param.param.name); });

TEST_F(WatchedTableTest, RolledBackRowsNeitherShowNorLingerForTheNextChange)
{
    const qsizetype lists = m_recorder->lists().size();
    EXPECT_THROW(test::waitForTask(m_database.run([](Connection &connection) {
                     connection.transaction([&] {
                         connection.execute(QStringLiteral(R"(INSERT INTO "items" VALUES ('x', 1, 'X'))"));
                         connection.execute(QStringLiteral(R"(UPDATE "items" SET "rank" = 99 WHERE "id" = 'a')"));
                         throw std::runtime_error("undone");
                     });
                 })),
                 std::runtime_error);
    settle(m_database);
    EXPECT_EQ(m_recorder->lists().size(), lists);

    run({QStringLiteral(R"(UPDATE "items" SET "label" = 'E2' WHERE "id" = 'e')")});
    EXPECT_EQ(watched(), fullRead());
    EXPECT_EQ(conversions.load(), 1);
}

TEST_F(WatchedTableTest, ManyChangedRowsAreReadAsTheWholeTable)
{
    QStringList inserts;
    for (qsizetype i = 0; i <= TableChanges::kMostRows; ++i)
        inserts.append(QStringLiteral(R"(INSERT INTO "items" VALUES ('n%1', %1, 'N'))").arg(i));
    run(inserts);
    EXPECT_EQ(watched(), fullRead());
    EXPECT_EQ(conversions.load(), 5 + TableChanges::kMostRows + 1);
}

TEST_F(WatchedTableTest, AnotherProgramsWriteIsReadWithTheNextChange)
{
    {
        test::RawFile other(path());
        other.exec(QStringLiteral(R"(UPDATE "items" SET "label" = 'elsewhere' WHERE "id" = 'a')"));
    }
    run({QStringLiteral(R"(UPDATE "items" SET "label" = 'E2' WHERE "id" = 'e')")});
    EXPECT_EQ(watched(), fullRead());
    EXPECT_EQ(conversions.load(), 5);
}

TEST_F(WatchedTableTest, ChangesDuringAReadAreMergedByTheNextOne)
{
    std::vector<QCoro::Task<>> writes;
    for (int i = 0; i < 20; ++i) {
        const QString sql = QStringLiteral(R"(INSERT INTO "items" VALUES ('w%1', %2, 'W'))").arg(i).arg(40 - i);
        writes.push_back(m_database.run([sql](Connection &connection) { connection.execute(sql); }));
        if (i % 3 == 0)
            QCoreApplication::processEvents();
    }
    for (auto &write : writes)
        test::waitForTask(std::move(write));
    EXPECT_EQ(watched(), fullRead());
    EXPECT_EQ(conversions.load(), 20);
}

TEST_F(WatchedTableTest, ValuesOrderAsSqliteOrdersThem)
{
    const QStringList values = {
        QStringLiteral("NULL"),
        QStringLiteral("-9223372036854775808"),
        QStringLiteral("-1.5"),
        QStringLiteral("0"),
        QStringLiteral("0.0"),
        QStringLiteral("1"),
        QStringLiteral("9007199254740993"), // past a double's exact integers
        QStringLiteral("9007199254740992.0"),
        QStringLiteral("1e300"),
        QStringLiteral("''"),
        QStringLiteral("'B'"),
        QStringLiteral("'a'"),
        QStringLiteral("'가'"),
        QStringLiteral("'😀'"),
        QStringLiteral("X''"),
        QStringLiteral("X'00'"),
        QStringLiteral("X'ff'"),
    };
    QStringList statements{QStringLiteral(R"(CREATE TABLE "mixed" ("v"))")};
    for (qsizetype i = values.size() - 1; i >= 0; --i)
        statements.append(QStringLiteral(R"(INSERT INTO "mixed" VALUES (%1))").arg(values[i]));
    run(statements);
    const QList<SqlValue> ordered = test::waitForTask(m_database.run([](Connection &connection) {
        return connection.select(QStringLiteral(R"(SELECT "v" FROM "mixed" ORDER BY "v")"),
                                 [](const Row &row) { return row.value(0); });
    }));
    ASSERT_EQ(ordered.size(), values.size());
    for (qsizetype i = 1; i < ordered.size(); ++i)
        EXPECT_TRUE(ordered[i - 1] <= ordered[i])
            << "between " << values[i - 1].toStdString() << " and " << values[i].toStdString();
    EXPECT_TRUE(ordered[3] == ordered[4]) << "0 and 0.0 are equal";
    EXPECT_TRUE(ordered[6] < ordered[7]) << "an integer a double cannot hold against the real below it";
}

TEST(TableChanges, RowsBeyondTheLimitTurnIntoTheWholeTable)
{
    const QString table = QStringLiteral("t");
    TableChanges changes;
    changes.addRow(table, 1);
    EXPECT_TRUE(changes.rowsKnown(table));
    EXPECT_EQ(changes.rowsOf(table), QSet<qint64>{1});

    TableChanges many;
    for (qint64 rowid = 0; rowid <= TableChanges::kMostRows; ++rowid)
        many.addRow(table, rowid);
    changes.merge(many);
    EXPECT_FALSE(changes.rowsKnown(table));
    EXPECT_TRUE(changes.contains(table));
    changes.addRow(table, 7);
    EXPECT_FALSE(changes.rowsKnown(table));
}

} // namespace
} // namespace velto
