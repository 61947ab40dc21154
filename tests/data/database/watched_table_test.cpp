/*
 * Checks that a watched table's list, updated from the rows a change touched, equals what a full
 * SELECT in the same order returns. The fixture fills a database in a temporary folder, subscribes
 * a recorder through a converter that counts its calls, and zeroes the count after the first list.
 * A test then writes, lets the database settle and compares the newest list with the full read,
 * while the count tells whether single rows or the whole table were converted. The last two tests
 * check value ordering against SQLite and the limit on remembered rowids.
 */
#include "support/list_recorder.h"
#include "support/raw_file.h"
#include "support/settle.h"
#include "support/wait_for_task.h"

#include "data/database/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::settle;

// Rows tie on "rank" on purpose, so that the rowid has to settle their order.
const QString kCreate = uR"(CREATE TABLE "items" ("id" TEXT NOT NULL, "rank" INTEGER NULL, )"
                        uR"("label" TEXT NOT NULL, PRIMARY KEY ("id")))"_s;
// The watch sorts by rank and then by rowid, so kFullRead has to select the same columns in the
// same order and sort by the same two keys. describe reads the columns by position.
const WatchedTable kItems{u"items"_s, {u"id"_s, u"rank"_s, u"label"_s}, {u"rank"_s}, u"id"_s};
const QString kFullRead = uR"(SELECT "id", "rank", "label" FROM "items" ORDER BY "rank", "rowid")"_s;

// Turns a row into one comparable string: ('a', 10, 'A') becomes "a|10|A". A NULL rank is spelled
// out so that it cannot pass for 0.
QString describe(const Row &row)
{
    return u"%1|%2|%3"_s.arg(row.text(0), row.isNull(1) ? u"NULL"_s : QString::number(row.integer(1)), row.text(2));
}

// Five rows a…e ranked 10, 20, 20, 30, 40, watched by rank; the watch counts its conversions.
class WatchedTableTest : public ::testing::Test
{
protected:
    WatchedTableTest()
    {
        // The rows go in before the watch starts, so the first list already holds them. They take
        // rowids 1 to 5 in this order.
        run({uR"(INSERT INTO "items" VALUES ('a', 10, 'A'), ('b', 20, 'B'), ('c', 20, 'C'), )"
             uR"(('d', 30, 'D'), ('e', 40, 'E'))"_s});
        m_recorder.emplace(m_database.watch<QString>(kItems, [this](const Row &row) {
            ++conversions;
            return describe(row);
        }));
        // Without this wait, conversions for the first list could land after the reset below and
        // spoil the counts.
        EXPECT_TRUE(m_recorder->waitForLists(1));
        conversions = 0;
    }

    DatabaseSetup setup()
    {
        return DatabaseSetup{
            .path = [this] { return path(); },
            .migrate =
                [](Connection &connection) {
                    // A new file has user_version 0. Setting it to 1 after creating the table
                    // keeps a later open from trying to create it again.
                    if (connection.queryInteger(u"PRAGMA user_version"_s) == 0) {
                        connection.execute(kCreate);
                        connection.execute(u"PRAGMA user_version = 1"_s);
                    }
                },
        };
    }

    [[nodiscard]] QString path() const { return m_folder.filePath(u"items.sqlite"_s); }

    // Runs the statements in one transaction, so that the watch meets them as a single change, and
    // returns once the task is done.
    void run(const QStringList &statements)
    {
        test::waitForTask(m_database.run([statements](Connection &connection) {
            connection.transaction([&] {
                for (const QString &sql : statements)
                    connection.execute(sql);
            });
        }));
    }

    // Converts with plain describe rather than the counting lambda, so a comparison with the full
    // read leaves the count as it was.
    [[nodiscard]] QStringList fullRead()
    {
        return test::waitForTask(m_database.run([](Connection &c) { return c.select(kFullRead, describe); }));
    }

    // The watch's newest list after the writes so far.
    [[nodiscard]] QStringList watched()
    {
        // Read before the database settles, the recorder's last list could still be the one from
        // before the write.
        settle(m_database);
        return m_recorder->lists().back();
    }

    // Members are destroyed from the bottom up: the recorder first, then the database, then the
    // folder with its file, and last this counter, which the watch's converter writes to.
    std::atomic<int> conversions = 0;
    QTemporaryDir m_folder;
    Database m_database{setup()};
    std::optional<test::ListRecorder<QString>> m_recorder;
};

struct DeltaCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters,
    // digits and underscores.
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
    // One transaction gives one new list, however many statements it holds: "mixed" runs three and
    // still adds one.
    EXPECT_EQ(m_recorder->lists().size(), before.size() + 1);
}

// The start is a10, b20, c20, d30, e40. A tied 'f' at 20 gets rowid 6 and so lands behind 'b' and
// 'c'. "mixed" ends as g15, b20, c20, a30, e40, h45 and converts 'a', 'g' and 'h', hence 3.
// Deletes convert nothing, as there is no new row to read.
INSTANTIATE_TEST_SUITE_P(
    Changes, WatchedTableDelta,
    ::testing::Values(DeltaCase{"insert_between", {uR"(INSERT INTO "items" VALUES ('f', 25, 'F'))"_s}, 1},
                      DeltaCase{"insert_tie_goes_after", {uR"(INSERT INTO "items" VALUES ('f', 20, 'F'))"_s}, 1},
                      DeltaCase{"insert_null_first", {uR"(INSERT INTO "items" VALUES ('f', NULL, 'F'))"_s}, 1},
                      DeltaCase{"update_in_place", {uR"(UPDATE "items" SET "label" = 'C2' WHERE "id" = 'c')"_s}, 1},
                      DeltaCase{"update_moves_back", {uR"(UPDATE "items" SET "rank" = 50 WHERE "id" = 'a')"_s}, 1},
                      DeltaCase{"update_moves_forward", {uR"(UPDATE "items" SET "rank" = 5 WHERE "id" = 'e')"_s}, 1},
                      DeltaCase{"delete", {uR"(DELETE FROM "items" WHERE "id" = 'b')"_s}, 0},
                      DeltaCase{"delete_every_row", {uR"(DELETE FROM "items")"_s}, 0},
                      // REPLACE gives the row a new rowid and drops the old one unseen by the update hook.
                      DeltaCase{"replace_by_key", {uR"(INSERT OR REPLACE INTO "items" VALUES ('b', 35, 'B2'))"_s}, 1},
                      DeltaCase{"mixed",
                                {uR"(DELETE FROM "items" WHERE "id" = 'd')"_s,
                                 uR"(UPDATE "items" SET "rank" = 30 WHERE "id" = 'a')"_s,
                                 uR"(INSERT INTO "items" VALUES ('g', 15, 'G'), ('h', 45, 'H'))"_s},
                                3}),
    [](const ::testing::TestParamInfo<DeltaCase> &param) { return std::string(param.param.name); });

// Rowids 8192 apart, and keys with many neighbours, look alike to the merge's first quick test;
// only the rows a change names may leave the list.
TEST_F(WatchedTableTest, RowsThatOnlyLookLikeChangedOnesStay)
{
    // Rowid 8193 is 1 + 8192, which makes 'z' the look-alike of 'a' at rowid 1.
    QStringList statements{uR"(INSERT INTO "items" ("rowid", "id", "rank", "label") VALUES (8193, 'z', 35, 'Z'))"_s};
    // Ranks run from 0 to 49 with forty of these rows on each, so within a rank the rowid alone
    // decides the place.
    for (int i = 0; i < 2000; ++i)
        statements.append(uR"(INSERT INTO "items" VALUES ('k%1', %2, 'K'))"_s.arg(i).arg(i % 50));
    run(statements);
    EXPECT_EQ(watched(), fullRead());
    conversions = 0;

    // If 'a' were dropped along with its look-alike, the list would be a row short of the full
    // read.
    run({uR"(UPDATE "items" SET "label" = 'Z2' WHERE "id" = 'z')"_s});
    EXPECT_EQ(watched(), fullRead());
    EXPECT_EQ(conversions.load(), 1);

    run({uR"(INSERT OR REPLACE INTO "items" VALUES ('k7', 12, 'K7'), ('k1999', 3, 'K1999'))"_s,
         uR"(INSERT INTO "items" VALUES ('new', 20, 'N'))"_s});
    EXPECT_EQ(watched(), fullRead());
    // The count was not reset after the update of 'z': that one conversion plus 'k7', 'k1999' and
    // 'new' makes 4.
    EXPECT_EQ(conversions.load(), 4);
}

// A subscriber that keeps only the newest list lets the watch write the next list over the one
// before; a list somebody still holds stays as it was delivered.
TEST_F(WatchedTableTest, ListsWrittenOverAreOnlyThoseNobodyHolds)
{
    // The fixture's recorder keeps earlier lists, and a list it holds could not be written over.
    m_recorder.reset();
    QObject owner;
    QStringList newest;
    const auto subscription =
        m_database.watch<QString>(kItems, describe).listen(&owner, [&newest](const QStringList &list) {
            // QStringList shares its data, so this assignment also lets go of the list received
            // before.
            newest = list;
        });
    settle(m_database);
    ASSERT_EQ(newest, fullRead());

    const QStringList held = newest;
    QStringList heldAsDelivered = held;
    // Gives the comparison copy storage of its own. While it shared held's data, a write into that
    // storage would change both and the final check would still pass.
    heldAsDelivered.detach();
    const QStringList changes = {
        uR"(INSERT INTO "items" VALUES ('f', 25, 'F'))"_s,
        uR"(UPDATE "items" SET "label" = 'C2' WHERE "id" = 'c')"_s,
        uR"(DELETE FROM "items" WHERE "id" = 'a')"_s,
        uR"(INSERT INTO "items" VALUES ('g', 5, 'G'), ('h', 45, 'H'))"_s,
        uR"(UPDATE "items" SET "rank" = 50 WHERE "id" = 'b')"_s,
        uR"(DELETE FROM "items" WHERE "rank" > 20)"_s,
        uR"(INSERT INTO "items" VALUES ('i', 20, 'I'))"_s,
        uR"(INSERT OR REPLACE INTO "items" VALUES ('c', 1, 'C3'))"_s,
        uR"(UPDATE "items" SET "rank" = 40 WHERE "id" = 'g')"_s,
        uR"(INSERT INTO "items" VALUES ('j', 20, 'J'), ('k', NULL, 'K'))"_s,
        uR"(DELETE FROM "items")"_s,
        uR"(INSERT INTO "items" VALUES ('l', 30, 'L'), ('m', 10, 'M'))"_s,
        uR"(UPDATE "items" SET "label" = 'L2' WHERE "id" = 'l')"_s,
    };
    // One list is held over a few changes on the way, so that the watch meets it as the list
    // before last and later lets it go again.
    constexpr qsizetype kHeldFrom = 3;
    QStringList heldAWhile;
    QStringList heldAWhileAsDelivered;
    for (qsizetype index = 0; index < changes.size(); ++index) {
        // Taken before change 3 runs, this is the list left by deleting 'a': b, c, f, d, e.
        if (index == kHeldFrom) {
            heldAWhile = newest;
            heldAWhileAsDelivered = heldAWhile;
            heldAWhileAsDelivered.detach();
        }
        run({changes[index]});
        settle(m_database);
        EXPECT_EQ(newest, fullRead()) << changes[index].toStdString();
        // Changes 3, 4 and 5 have now passed with the list held. Clearing it drops this reference,
        // so the remaining changes run without that hold.
        if (index == kHeldFrom + 2) {
            EXPECT_EQ(heldAWhile, heldAWhileAsDelivered);
            heldAWhile.clear();
        }
    }
    EXPECT_EQ(held, heldAsDelivered);
}

TEST_F(WatchedTableTest, RolledBackRowsNeitherShowNorLingerForTheNextChange)
{
    const qsizetype lists = m_recorder->lists().size();
    // The exception leaves the transaction, which undoes both statements, and comes out again
    // where the task is awaited.
    EXPECT_THROW(test::waitForTask(m_database.run([](Connection &connection) {
                     connection.transaction([&] {
                         connection.execute(uR"(INSERT INTO "items" VALUES ('x', 1, 'X'))"_s);
                         connection.execute(uR"(UPDATE "items" SET "rank" = 99 WHERE "id" = 'a')"_s);
                         throw std::runtime_error("undone");
                     });
                 })),
                 std::runtime_error);
    settle(m_database);
    EXPECT_EQ(m_recorder->lists().size(), lists);

    run({uR"(UPDATE "items" SET "label" = 'E2' WHERE "id" = 'e')"_s});
    EXPECT_EQ(watched(), fullRead());
    // Only 'e' is converted. Had the undone update of 'a' been remembered, 'a' would be converted
    // as well and the count would be higher.
    EXPECT_EQ(conversions.load(), 1);
}

TEST_F(WatchedTableTest, ManyChangedRowsAreReadAsTheWholeTable)
{
    QStringList inserts;
    // The bound is inclusive, so this makes kMostRows + 1 inserts, one more than the limit, all
    // within one transaction.
    for (qsizetype i = 0; i <= TableChanges::kMostRows; ++i)
        inserts.append(uR"(INSERT INTO "items" VALUES ('n%1', %1, 'N'))"_s.arg(i));
    run(inserts);
    EXPECT_EQ(watched(), fullRead());
    // The five original rows are converted again too, which shows that the whole table was read.
    EXPECT_EQ(conversions.load(), 5 + TableChanges::kMostRows + 1);
}

TEST_F(WatchedTableTest, AnotherProgramsWriteIsReadWithTheNextChange)
{
    {
        // This write bypasses m_database, so the watch hears nothing of it until the database
        // makes a change of its own.
        test::RawFile other(path());
        other.exec(uR"(UPDATE "items" SET "label" = 'elsewhere' WHERE "id" = 'a')"_s);
    }
    run({uR"(UPDATE "items" SET "label" = 'E2' WHERE "id" = 'e')"_s});
    EXPECT_EQ(watched(), fullRead());
    // All five rows are converted although the database itself changed one; converting 'e' alone
    // would leave the old label of 'a' in the list.
    EXPECT_EQ(conversions.load(), 5);
}

TEST_F(WatchedTableTest, ChangesDuringAReadAreMergedByTheNextOne)
{
    std::vector<QCoro::Task<>> writes;
    for (int i = 0; i < 20; ++i) {
        // Ranks fall from 40 to 21, so new rows go in among the old ones. 'w0' ties with 'e' at 40
        // and 'w10' with 'd' at 30.
        const QString sql = uR"(INSERT INTO "items" VALUES ('w%1', %2, 'W'))"_s.arg(i).arg(40 - i);
        writes.push_back(m_database.run([sql](Connection &connection) { connection.execute(sql); }));
        // Handling events between some of the writes gives the watch a chance to start reading
        // while others are still to come.
        if (i % 3 == 0)
            QCoreApplication::processEvents();
    }
    for (auto &write : writes)
        test::waitForTask(std::move(write));
    EXPECT_EQ(watched(), fullRead());
    // However the writes are spread over the reads, the total comes to one conversion for each new
    // row.
    EXPECT_EQ(conversions.load(), 20);
}

TEST_F(WatchedTableTest, ValuesOrderAsSqliteOrdersThem)
{
    // Goes from NULL through numbers and text to blobs. The list is not strictly sorted:
    // 9007199254740993 stands before 9007199254740992.0 here but sorts after it, so the checks by
    // index below refer to SQLite's result.
    const QStringList values = {
        u"NULL"_s,
        u"-9223372036854775808"_s,
        u"-1.5"_s,
        u"0"_s,
        u"0.0"_s,
        u"1"_s,
        u"9007199254740993"_s, // past a double's exact integers
        u"9007199254740992.0"_s,
        u"1e300"_s,
        u"''"_s,
        u"'B'"_s,
        u"'a'"_s,
        u"'가'"_s,
        u"'😀'"_s,
        u"X''"_s,
        u"X'00'"_s,
        u"X'ff'"_s,
    };
    // A column without a type keeps values as they were written, so 0 stays an integer and 0.0 a
    // real.
    QStringList statements{uR"(CREATE TABLE "mixed" ("v"))"_s};
    // Inserting from the last to the first keeps insertion order from passing for sorted order.
    for (qsizetype i = values.size() - 1; i >= 0; --i)
        statements.append(uR"(INSERT INTO "mixed" VALUES (%1))"_s.arg(values[i]));
    run(statements);
    const QList<SqlValue> ordered = test::waitForTask(m_database.run([](Connection &connection) {
        return connection.select(uR"(SELECT "v" FROM "mixed" ORDER BY "v")"_s,
                                 [](const Row &row) { return row.value(0); });
    }));
    ASSERT_EQ(ordered.size(), values.size());
    for (qsizetype i = 1; i < ordered.size(); ++i)
        EXPECT_TRUE(ordered[i - 1] <= ordered[i])
            << "between " << values[i - 1].toStdString() << " and " << values[i].toStdString();
    EXPECT_TRUE(ordered[3] == ordered[4]) << "0 and 0.0 are equal";
    // Index 6 is the real and index 7 the integer. Converted to a double, the integer would round
    // to 9007199254740992 and the two would compare equal, so this needs an exact comparison.
    EXPECT_TRUE(ordered[6] < ordered[7]) << "an integer a double cannot hold against the real below it";
}

TEST(TableChanges, RowsBeyondTheLimitTurnIntoTheWholeTable)
{
    const QString table = u"t"_s;
    TableChanges changes;
    changes.addRow(table, 1);
    EXPECT_TRUE(changes.rowsKnown(table));
    EXPECT_EQ(changes.rowsOf(table), QSet<qint64>{1});

    TableChanges many;
    for (qint64 rowid = 0; rowid <= TableChanges::kMostRows; ++rowid)
        many.addRow(table, rowid);
    // The merged set is one row over the limit. The table still counts as changed, but its rows
    // are no longer known one by one.
    changes.merge(many);
    EXPECT_FALSE(changes.rowsKnown(table));
    EXPECT_TRUE(changes.contains(table));
    // A single row added later must not make the rows look known again, or a reader would take row
    // 7 for the whole change.
    changes.addRow(table, 7);
    EXPECT_FALSE(changes.rowsKnown(table));
}

} // namespace
} // namespace velto
