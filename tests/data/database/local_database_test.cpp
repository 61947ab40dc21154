/*
 * Checks how the local database creates, upgrades, refuses and closes its file. Many tests put a
 * file on disk with RawFile, open it through LocalDatabase, then read it back with RawFile or
 * compare its bytes, so the class under test does not vouch for itself. The column lists are the
 * shared base: they give the schema expected of a current file and, taken piece by piece in
 * history(), the older files that the upgrade tests start from. A change of schema therefore has
 * to be entered here by hand, in the lists, the history and the expected version number 8.
 */
#include "support/list_recorder.h"
#include "support/raw_file.h"
#include "support/scoped_umask.h"
#include "support/wait_for_task.h"

#include "base/app_paths.h"
#include "base/private_files.h"
#include "data/database/local_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::RawFile;

// The order matters. history() builds version 1 from the first seven entries and adds entries 7, 8
// and 9 in steps 2, 3 and 4, while 10 and 11 are what the upgrade to version 8 has to add. New
// columns go at the end. The text is compared with what SQLite stores, so spacing and quotes count
// too.
const QStringList kEventColumns = {
    uR"("id" TEXT NOT NULL)"_s,
    uR"("title" TEXT NOT NULL)"_s,
    uR"("start_at" INTEGER NOT NULL)"_s,
    uR"("end_at" INTEGER NOT NULL)"_s,
    uR"("all_day" INTEGER NOT NULL DEFAULT 0 CHECK ("all_day" IN (0, 1)))"_s,
    uR"("memo" TEXT NOT NULL DEFAULT '')"_s,
    uR"("visibility" TEXT NOT NULL DEFAULT 'everyone')"_s,
    uR"("theme_id" TEXT NULL)"_s,
    uR"("done" INTEGER NOT NULL DEFAULT 0 CHECK ("done" IN (0, 1)))"_s,
    uR"("series_id" TEXT NULL)"_s,
    uR"("started_at" INTEGER NULL)"_s,
    uR"("ended_at" INTEGER NULL)"_s,
};
const QStringList kThemeColumns = {
    uR"("id" TEXT NOT NULL)"_s,
    uR"("name" TEXT NOT NULL)"_s,
    uR"("color_value" INTEGER NOT NULL)"_s,
    uR"("sort_order" INTEGER NOT NULL DEFAULT 0)"_s,
};
// Entries 0 to 3 came with version 6 and entries 4 to 6 with version 7, so history() depends on
// this order as well.
const QStringList kPhotoColumns = {
    uR"("id" TEXT NOT NULL)"_s,
    uR"("day" TEXT NOT NULL)"_s,
    uR"("file_name" TEXT NOT NULL)"_s,
    uR"("created_at" INTEGER NOT NULL)"_s,
    uR"("taken_at" INTEGER NULL)"_s,
    uR"("event_id" TEXT NULL)"_s,
    uR"("visibility" TEXT NOT NULL DEFAULT 'private')"_s,
};
const QStringList kNoteColumns = {
    uR"("day" TEXT NOT NULL)"_s,
    uR"("text" TEXT NOT NULL)"_s,
    uR"("updated_at" INTEGER NOT NULL)"_s,
    uR"("visibility" TEXT NOT NULL DEFAULT 'private')"_s,
};

// The CREATE statement of a table whose first `count` columns exist (all when count is -1).
QString createTable(const QString &name, const QStringList &columns, const QString &key, qsizetype count = -1)
{
    // The key comes after the columns. SQLite puts the text of an added column after the last
    // column and before the table's key, so a table grown by ALTER TABLE ends up with the same
    // stored text as one created whole.
    return uR"(CREATE TABLE IF NOT EXISTS "%1" (%2, PRIMARY KEY ("%3")))"_s.arg(
        name, columns.first(count < 0 ? columns.size() : count).join(u", "_s), key);
}

QString addColumn(const QString &table, const QString &definition)
{
    return uR"(ALTER TABLE "%1" ADD COLUMN %2)"_s.arg(table, definition);
}

// sqlite_master keeps the text without IF NOT EXISTS.
QStringList currentSchema()
{
    QStringList rows;
    const std::pair<QString, QString> tables[] = {
        {createTable(u"events"_s, kEventColumns, u"id"_s), u"events"_s},
        {createTable(u"event_themes"_s, kThemeColumns, u"id"_s), u"event_themes"_s},
        {createTable(u"day_photos"_s, kPhotoColumns, u"id"_s), u"day_photos"_s},
        {createTable(u"day_notes"_s, kNoteColumns, u"day"_s), u"day_notes"_s},
    };
    // Each row is name|sql, the form in which RawFile joins two columns. The tables are listed by
    // age, so callers sort the result before comparing it with a query ordered by name.
    for (const auto &[sql, name] : tables)
        rows.append(name + u'|' + QString(sql).remove(u"IF NOT EXISTS "_s));
    return rows;
}

const QString kSchemaQuery = u"SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"_s;
const QString kThemesQuery =
    uR"(SELECT "id", "name", "color_value", "sort_order" FROM "event_themes" ORDER BY "sort_order", "id")"_s;
const QString kEventsQuery = uR"(SELECT * FROM "events" ORDER BY "id")"_s;
const QString kPhotosQuery = uR"(SELECT * FROM "day_photos" ORDER BY "id")"_s;
const QString kNotesQuery = uR"(SELECT * FROM "day_notes" ORDER BY "day")"_s;

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

QString themeRow(const char *id, const QString &name, quint32 color, int sortOrder)
{
    return u"%1|%2|%3|%4"_s.arg(QString::fromLatin1(id), name).arg(color).arg(sortOrder);
}

QStringList defaultThemes()
{
    // The colours as step 5 of history() leaves them. theme-daily has kept its first colour; step
    // 2 gave the other three different ones.
    return {
        themeRow("theme-daily", u"일상"_s, 0xFFC8623A, 0),
        themeRow("theme-work", u"업무"_s, 0xFF3F7680, 1),
        themeRow("theme-meet", u"약속"_s, 0xFFB04F78, 2),
        themeRow("theme-study", u"공부"_s, 0xFFB08A2E, 3),
    };
}

// How each earlier version of the program left its file, step by step.
struct HistoryStep {
    int version;
    QStringList sql;
};

// The list stops at version 7: the step to 8, which adds started_at and ended_at, is left to
// LocalDatabase and is exercised by the upgrade tests.
QList<HistoryStep> history()
{
    const QString seed =
        uR"(INSERT INTO "event_themes" ("id", "name", "color_value", "sort_order") VALUES ('%1', '%2', %3, %4))"_s;
    return {
        {1, {createTable(u"events"_s, kEventColumns, u"id"_s, 7)}},
        {2,
         {createTable(u"event_themes"_s, kThemeColumns, u"id"_s), addColumn(u"events"_s, kEventColumns[7]),
          seed.arg(u"theme-daily"_s, u"일상"_s).arg(0xFFC8623A).arg(0),
          seed.arg(u"theme-work"_s, u"업무"_s).arg(0xFF2F7F86).arg(1),
          seed.arg(u"theme-meet"_s, u"약속"_s).arg(0xFFC24B7D).arg(2),
          seed.arg(u"theme-study"_s, u"공부"_s).arg(0xFFB8892B).arg(3)}},
        {3, {addColumn(u"events"_s, kEventColumns[8])}},
        {4, {addColumn(u"events"_s, kEventColumns[9])}},
        {5,
         {uR"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-work')"_s.arg(0xFF3F7680),
          uR"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-meet')"_s.arg(0xFFB04F78),
          uR"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-study')"_s.arg(0xFFB08A2E)}},
        {6, {createTable(u"day_photos"_s, kPhotoColumns, u"id"_s, 4)}},
        {7,
         {addColumn(u"day_photos"_s, kPhotoColumns[4]), addColumn(u"day_photos"_s, kPhotoColumns[5]),
          addColumn(u"day_photos"_s, kPhotoColumns[6]), createTable(u"day_notes"_s, kNoteColumns, u"day"_s)}},
    };
}

// The statements that gave a file of `version` its tables, without rows.
QStringList schemaAt(int version)
{
    QStringList statements;
    // Steps add up, so version 5 runs steps 1 to 5, with the default themes inserted in step 2 and
    // three of them recoloured in step 5.
    for (const HistoryStep &step : history()) {
        if (step.version <= version)
            statements += step.sql;
    }
    return statements;
}

// A file as version `version` left it, with a row in every table that version had.
void buildOldFile(const QString &path, int version)
{
    // The path must not hold an earlier such file: its tables would be kept by IF NOT EXISTS, and
    // the columns and rows added here would clash with those already there.
    RawFile file(path);
    for (const QString &sql : schemaAt(version))
        file.exec(sql);
    // Names the seven columns of version 1, so the same statement works for each version. Columns
    // added later are filled below by updates, once the version has them.
    file.exec(uR"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "all_day", "memo", "visibility") )"
              uR"(VALUES ('e1', '치과 ''예약''', 1772841600, 1772845200, 1, '메모', 'private'))"_s);
    if (version >= 2) {
        file.exec(uR"(UPDATE "events" SET "theme_id" = 'theme-work')"_s);
        // Another id with an old default colour: never recoloured.
        file.exec(uR"(INSERT INTO "event_themes" VALUES ('user-1', '내 빛깔', %1, 4))"_s.arg(0xFF2F7F86));
    }
    if (version >= 3)
        file.exec(uR"(UPDATE "events" SET "done" = 1)"_s);
    if (version >= 4)
        file.exec(uR"(UPDATE "events" SET "series_id" = 's1')"_s);
    if (version >= 6) {
        file.exec(uR"(INSERT INTO "day_photos" ("id", "day", "file_name", "created_at") )"
                  uR"(VALUES ('p1', '2025-03-09', 'a.jpg', 1741501200))"_s);
    }
    if (version >= 7) {
        file.exec(
            uR"(UPDATE "day_photos" SET "taken_at" = 1741500000, "event_id" = 'e1', "visibility" = 'everyone')"_s);
        file.exec(uR"(INSERT INTO "day_notes" VALUES ('2025-03-09', '메모 한 줄', 1741501200, 'everyone'))"_s);
    }
    file.exec(u"PRAGMA user_version = %1"_s.arg(version));
}

// GoogleTest makes a new fixture for each test, so each starts with an empty folder of its own.
// database() gives a new object over the same file each time, which lets a test act out a restart
// of the program.
class LocalDatabaseTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString path() const { return m_folder.filePath(LocalDatabase::fileName); }
    [[nodiscard]] std::unique_ptr<LocalDatabase> database() const
    {
        return std::make_unique<LocalDatabase>([folder = m_folder.path()] { return folder; });
    }
    // Opens the file through a fresh object, runs one statement and closes it again.
    void openOnce() const
    {
        const auto local = database();
        test::waitForTask(local->run([](Connection &) {}));
        test::waitForTask(local->close());
    }
    [[nodiscard]] QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

// Runs an empty statement, which is enough to make the database open its file, and hands back the
// error thrown. If nothing is thrown, the test is marked as failed and a SQLITE_OK error is
// returned, so the caller's loop can go on.
StorageError storageFailure(Database &database)
{
    try {
        test::waitForTask(database.run([](Connection &) {}));
    } catch (const StorageError &error) {
        return error;
    }
    ADD_FAILURE() << "the statement did not fail";
    return StorageError(SQLITE_OK, {});
}

TEST_F(LocalDatabaseTest, NothingTouchesTheDiskBeforeTheFirstStatement)
{
    const QString folder = m_folder.filePath(u"nested/data"_s);
    int asked = 0;
    LocalDatabase local([&] {
        ++asked;
        return folder;
    });
    // Building a stream without listening to it must not open the database, so the folder function
    // stays uncalled.
    const ListStream<QString> stream = local.watch<QString>(uR"(SELECT "id" FROM "events")"_s, {LocalSchema::events},
                                                            [](const Row &row) { return row.text(0); });
    EXPECT_TRUE(stream.isValid());
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QDir(folder).exists());

    test::waitForTask(local.run([](Connection &) {}));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(folder + u"/velto.sqlite"_s));
}

TEST_F(LocalDatabaseTest, LivesInTheApplicationDataFolderByDefault)
{
    setAppDataFolder(m_folder.path());
    {
        LocalDatabase local;
        test::waitForTask(local.run([](Connection &) {}));
    }
    setAppDataFolder({});
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(LocalDatabaseTest, NewFileHasTheCurrentSchemaAndTheDefaultThemes)
{
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.rows(kSchemaQuery), sorted(currentSchema()));
    // The primary keys' own indexes are the only other objects.
    EXPECT_EQ(file.rows(u"SELECT name FROM sqlite_master WHERE type != 'table' ORDER BY name"_s),
              (QStringList{u"sqlite_autoindex_day_notes_1"_s, u"sqlite_autoindex_day_photos_1"_s,
                           u"sqlite_autoindex_event_themes_1"_s, u"sqlite_autoindex_events_1"_s}));
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes());
    // Checks themeRow itself against a written-out number: 0xFFC8623A is 4291322426, unsigned.
    EXPECT_EQ(themeRow("theme-daily", u"일상"_s, 0xFFC8623A, 0), u"theme-daily|일상|4291322426|0"_s);
    EXPECT_TRUE(file.rows(kEventsQuery).isEmpty());
    EXPECT_TRUE(file.rows(kPhotosQuery).isEmpty());
    EXPECT_TRUE(file.rows(kNotesQuery).isEmpty());
    EXPECT_EQ(file.userVersion(), 8);
    EXPECT_EQ(file.rows(u"PRAGMA journal_mode"_s), QStringList{u"wal"_s});
}

TEST_F(LocalDatabaseTest, BooleanColumnsRefuseOtherNumbers)
{
    const auto local = database();
    const QString insert =
        uR"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "all_day") VALUES ('e', 't', 0, 0, ?1))"_s;
    try {
        test::waitForTask(local->run([&](Connection &connection) { connection.execute(insert, 2); }));
        ADD_FAILURE() << "2 was stored in a boolean column";
    } catch (const StorageError &error) {
        // SQLite's extended code, which names the CHECK; the plain code would be the general
        // SQLITE_CONSTRAINT.
        EXPECT_EQ(error.code(), SQLITE_CONSTRAINT_CHECK);
    }
}

TEST_F(LocalDatabaseTest, OlderFilesAreUpgradedWithTheirRowsIntact)
{
    for (int version = 1; version <= 7; ++version) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(!QFile::exists(path()) || QFile::remove(path()));
        buildOldFile(path(), version);
        openOnce();

        RawFile file(path());
        EXPECT_EQ(file.userVersion(), 8);
        EXPECT_EQ(file.rows(kSchemaQuery), sorted(currentSchema()));

        // A column the old file lacked must come out with its default. Version 1 gives NULL, 0 and
        // NULL; version 3 gives theme-work, 1 and NULL. The last two columns are NULL for each
        // version, since version 8 brings them.
        const QString theme = version >= 2 ? u"theme-work"_s : u"NULL"_s;
        const QString done = version >= 3 ? u"1"_s : u"0"_s;
        const QString series = version >= 4 ? u"s1"_s : u"NULL"_s;
        EXPECT_EQ(file.rows(kEventsQuery),
                  QStringList{u"e1|치과 '예약'|1772841600|1772845200|1|메모|private|%1|%2|%3|NULL|NULL"_s.arg(
                      theme, done, series)});

        // Files of versions 2 to 4 still hold the old default colours, so equality here means the
        // upgrade recoloured them. user-1 has the old theme-work colour 0xFF2F7F86 and must keep
        // it, so the colour alone may not decide.
        QStringList themes = defaultThemes();
        if (version >= 2)
            themes.append(themeRow("user-1", u"내 빛깔"_s, 0xFF2F7F86, 4));
        EXPECT_EQ(file.rows(kThemesQuery), themes);

        QStringList photos;
        // A version 6 photo gets the defaults of the three columns added in 7, NULL, NULL and
        // private; a version 7 photo already had values in them.
        if (version == 6)
            photos.append(u"p1|2025-03-09|a.jpg|1741501200|NULL|NULL|private"_s);
        if (version == 7)
            photos.append(u"p1|2025-03-09|a.jpg|1741501200|1741500000|e1|everyone"_s);
        EXPECT_EQ(file.rows(kPhotosQuery), photos);

        QStringList notes;
        if (version == 7)
            notes.append(u"2025-03-09|메모 한 줄|1741501200|everyone"_s);
        EXPECT_EQ(file.rows(kNotesQuery), notes);
    }
}

TEST_F(LocalDatabaseTest, DefaultThemeTheUserRecolouredKeepsItsColour)
{
    buildOldFile(path(), 4);
    {
        RawFile file(path());
        // Version 4 comes just before the recolouring step. The colour set here is not the old
        // default 0xFF2F7F86, so the upgrade must pass over this row while theme-meet and
        // theme-study still change.
        file.exec(uR"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-work')"_s.arg(0xFF123456));
    }
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.rows(kThemesQuery), (QStringList{
                                           themeRow("theme-daily", u"일상"_s, 0xFFC8623A, 0),
                                           themeRow("theme-work", u"업무"_s, 0xFF123456, 1),
                                           themeRow("theme-meet", u"약속"_s, 0xFFB04F78, 2),
                                           themeRow("theme-study", u"공부"_s, 0xFFB08A2E, 3),
                                           themeRow("user-1", u"내 빛깔"_s, 0xFF2F7F86, 4),
                                       }));
}

TEST_F(LocalDatabaseTest, CurrentFileIsOpenedWithoutAnyChange)
{
    openOnce();
    {
        RawFile file(path());
        // This row would come back if opening a current file inserted the default themes again.
        file.exec(uR"(DELETE FROM "event_themes" WHERE "id" = 'theme-daily')"_s);
    }
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.rows(kSchemaQuery), sorted(currentSchema()));
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes().mid(1));
    EXPECT_EQ(file.userVersion(), 8);
}

TEST_F(LocalDatabaseTest, FailedUpgradeLeavesTheOldFileAndFailsAgainCleanly)
{
    // A version-2 file that somehow has the column step 3 adds.
    buildOldFile(path(), 2);
    {
        RawFile file(path());
        // Entry 9 is series_id, which step 4 of history() adds, so the upgrade of this file runs
        // into a column that is already there.
        file.exec(addColumn(u"events"_s, kEventColumns[9]));
    }
    const auto oldSchema = [this] {
        RawFile file(path());
        return std::pair(file.rows(kSchemaQuery), file.userVersion());
    };
    const auto before = oldSchema();

    // The inner loop retries on the same object and the outer loop takes a new one over the same
    // file, so a failed upgrade must neither pass for an open database nor leave the file half
    // changed. The version stays 2 and no "done" column from step 3 remains.
    for (int object = 0; object < 2; ++object) {
        const auto local = database();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const StorageError error = storageFailure(*local);
            EXPECT_TRUE(error.detail().contains(u"duplicate column name: series_id"_s)) << error.what();
        }
        EXPECT_EQ(oldSchema(), before) << "object " << object;
    }
    EXPECT_EQ(before.second, 2);

    // Once the stray column is gone the upgrade goes through.
    {
        RawFile file(path());
        file.exec(uR"(ALTER TABLE "events" DROP COLUMN "series_id")"_s);
    }
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.userVersion(), 8);
    EXPECT_EQ(file.rows(kSchemaQuery), sorted(currentSchema()));
    EXPECT_EQ(file.rows(kEventsQuery).size(), 1);
}

TEST_F(LocalDatabaseTest, FileOfANewerVersionIsRefusedUntouched)
{
    {
        RawFile file(path());
        file.exec(uR"(CREATE TABLE "future" ("x" TEXT))"_s);
        file.exec(uR"(INSERT INTO "future" VALUES ('kept'))"_s);
        file.exec(u"PRAGMA user_version = 9"_s);
    }
    const QByteArray before = fileBytes();
    const auto local = database();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const StorageError error = storageFailure(*local);
        EXPECT_TRUE(error.detail().contains(u"schema version 9, newer"_s)) << error.what();
    }
    test::waitForTask(local->close());
    // Switching to WAL mode is recorded in the file's header, so equal bytes also show that the
    // journal mode was not changed.
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(QFile::exists(path() + u"-wal"_s));
}

TEST_F(LocalDatabaseTest, FileOfAnotherProgramIsRefusedUntouched)
{
    struct Case {
        const char *what;
        int version;
        QStringList sql;
    };
    const QString foreignEvents =
        uR"(CREATE TABLE "events" ("event_id" INTEGER PRIMARY KEY, "summary" TEXT, "at" INTEGER))"_s;
    const QString extraColumn = uR"(ALTER TABLE "events" ADD COLUMN "owner" TEXT)"_s;
    // A version 0 file counts as new if it holds no tables but SQLite's own, so even our four
    // tables are refused without a stamp. The version 2 case starts from schemaAt(1) and so lacks
    // theme_id. The version 6 case has day_notes one version early. The version 8 case adds
    // entries 10 and 11 to complete the schema, which leaves the "owner" column as its one
    // difference.
    const QList<Case> cases = {
        {"someone's events in a new file",
         0,
         {foreignEvents, uR"(INSERT INTO "events" ("summary", "at") VALUES ('theirs', 1))"_s}},
        {"our four tables, unstamped", 0, schemaAt(7)},
        {"someone's events at our first version", 1, {foreignEvents}},
        {"an event table that lacks a column of its version", 2,
         schemaAt(1) << createTable(u"event_themes"_s, kThemeColumns, u"id"_s)},
        {"a column we never had", 3, schemaAt(3) << extraColumn},
        {"a table we never had", 4, schemaAt(4) << uR"(CREATE TABLE "sync_log" ("at" INTEGER))"_s},
        {"memos before their version", 6, schemaAt(6) << createTable(u"day_notes"_s, kNoteColumns, u"day"_s)},
        {"a column we never had at the current version", 8,
         schemaAt(7) << addColumn(u"events"_s, kEventColumns[10]) << addColumn(u"events"_s, kEventColumns[11])
                     << extraColumn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(!QFile::exists(path()) || QFile::remove(path()));
        {
            RawFile file(path());
            for (const QString &sql : c.sql)
                file.exec(sql);
            file.exec(u"PRAGMA user_version = %1"_s.arg(c.version));
        }
        // Gives mode 0604. Files the database creates are 0600, so the read bit for others shows
        // whether a refused file's permissions were left alone.
        ASSERT_TRUE(QFile::setPermissions(path(), kOwnerOnlyFile | QFileDevice::ReadOther));
        const QByteArray before = fileBytes();

        const auto local = database();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const StorageError error = storageFailure(*local);
            EXPECT_TRUE(error.detail().startsWith(u"velto.sqlite belongs to another program"_s)) << error.what();
        }
        test::waitForTask(local->close());
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(test::fileMode(path()), "0604");
        // No -wal, -shm or journal file may be left beside a file that is not ours.
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{LocalDatabase::fileName});
    }
}

TEST_F(LocalDatabaseTest, FileWithOnlySQLitesOwnTablesCountsAsNew)
{
    {
        RawFile file(path());
        // AUTOINCREMENT makes SQLite create sqlite_sequence, and ANALYZE creates sqlite_stat1.
        // Both outlive the dropped table, so the file has tables but none of a program's own.
        file.exec(uR"(CREATE TABLE "gone" ("n" INTEGER PRIMARY KEY AUTOINCREMENT))"_s);
        file.exec(uR"(INSERT INTO "gone" DEFAULT VALUES)"_s);
        file.exec(u"ANALYZE"_s);
        file.exec(uR"(DROP TABLE "gone")"_s);
        ASSERT_EQ(file.rows(u"SELECT name FROM sqlite_master ORDER BY name"_s),
                  (QStringList{u"sqlite_sequence"_s, u"sqlite_stat1"_s}));
    }
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.userVersion(), 8);
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes());
}

TEST_F(LocalDatabaseTest, TheFolderTheFileAndItsLogsAreTheOwnersAloneWhateverTheUmask)
{
    // 0000 takes nothing away, so the modes cannot be left to the umask. 0277 also takes the
    // owner's write bit: a file created as 0600 would come out as 0400 and a folder as 0500
    // instead of 0700, so asking for the right mode at creation is not enough.
    for (const mode_t mask : {mode_t{0000}, mode_t{0022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        const QString folder = m_folder.filePath(u"data-%1"_s.arg(mask));
        const QString file = QDir(folder).filePath(LocalDatabase::fileName);
        const test::ScopedUmask umask(mask);
        LocalDatabase local([folder] { return folder; });
        test::waitForTask(local.run([](Connection &connection) {
            connection.execute(uR"(DELETE FROM "event_themes" WHERE "id" = 'theme-study')"_s);
        }));
        // While the file is open, its write-ahead log and the log's index sit beside it.
        for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
            EXPECT_EQ(test::fileMode(file + suffix), "0600") << suffix.toStdString();
        EXPECT_EQ(test::fileMode(folder), "0700");
        test::waitForTask(local.close());
    }
}

TEST_F(LocalDatabaseTest, FileThatIsNoDatabaseFailsEveryStatementAndStaysAsItWas)
{
    // 38 bytes times 200 make 7600, more than SQLite's 100-byte header, so there is a header to
    // reject. An empty file would be accepted as a new database.
    const QByteArray junk = QByteArray("these are not the pages of a database ").repeated(200);
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    const auto local = database();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const StorageError error = storageFailure(*local);
        EXPECT_EQ(error.code(), SQLITE_NOTADB);
        EXPECT_TRUE(error.detail().contains(u"file is not a database"_s)) << error.what();
    }
    // A watch has no caller to throw to, so the failure has to arrive as an error in the stream.
    test::ListRecorder<QString> recorder(local->watch<QString>(uR"(SELECT "id" FROM "events")"_s, {LocalSchema::events},
                                                               [](const Row &row) { return row.text(0); }));
    ASSERT_TRUE(recorder.waitForErrors(1));
    test::waitForTask(local->close());
    EXPECT_EQ(fileBytes(), junk);
}

TEST_F(LocalDatabaseTest, ClosedDatabaseNeverOpensAgain)
{
    const auto local = database();
    test::waitForTask(local->run([](Connection &connection) {
        // A write, so that there is a log for the close to fold into the file.
        connection.execute(uR"(DELETE FROM "event_themes" WHERE "id" = 'theme-study')"_s);
    }));
    test::waitForTask(local->close());
    // The connection is gone: its write-ahead log has been folded into the file and removed.
    EXPECT_FALSE(QFile::exists(path() + u"-wal"_s));

    // The file is sound, so the failure comes from the closed object, and a second try must not
    // reopen it.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(storageFailure(*local).code(), SQLITE_MISUSE);
    test::ListRecorder<QString> recorder(local->watch<QString>(uR"(SELECT "id" FROM "event_themes")"_s,
                                                               {LocalSchema::eventThemes},
                                                               [](const Row &row) { return row.text(0); }));
    ASSERT_TRUE(recorder.waitForErrors(1));
    EXPECT_TRUE(recorder.errors().front().contains(u"closed"_s));

    // A new object over the same file sees what was stored.
    RawFile file(path());
    // theme-study has the highest sort order of the four, so the themes left are the first three
    // rows.
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes().first(3));
}

} // namespace
} // namespace velto
