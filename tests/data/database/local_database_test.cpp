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

namespace velto {
namespace {

using test::RawFile;

const QStringList kEventColumns = {
    QStringLiteral(R"("id" TEXT NOT NULL)"),
    QStringLiteral(R"("title" TEXT NOT NULL)"),
    QStringLiteral(R"("start_at" INTEGER NOT NULL)"),
    QStringLiteral(R"("end_at" INTEGER NOT NULL)"),
    QStringLiteral(R"("all_day" INTEGER NOT NULL DEFAULT 0 CHECK ("all_day" IN (0, 1)))"),
    QStringLiteral(R"("memo" TEXT NOT NULL DEFAULT '')"),
    QStringLiteral(R"("visibility" TEXT NOT NULL DEFAULT 'everyone')"),
    QStringLiteral(R"("theme_id" TEXT NULL)"),
    QStringLiteral(R"("done" INTEGER NOT NULL DEFAULT 0 CHECK ("done" IN (0, 1)))"),
    QStringLiteral(R"("series_id" TEXT NULL)"),
    QStringLiteral(R"("started_at" INTEGER NULL)"),
    QStringLiteral(R"("ended_at" INTEGER NULL)"),
};
const QStringList kThemeColumns = {
    QStringLiteral(R"("id" TEXT NOT NULL)"),
    QStringLiteral(R"("name" TEXT NOT NULL)"),
    QStringLiteral(R"("color_value" INTEGER NOT NULL)"),
    QStringLiteral(R"("sort_order" INTEGER NOT NULL DEFAULT 0)"),
};
const QStringList kPhotoColumns = {
    QStringLiteral(R"("id" TEXT NOT NULL)"),
    QStringLiteral(R"("day" TEXT NOT NULL)"),
    QStringLiteral(R"("file_name" TEXT NOT NULL)"),
    QStringLiteral(R"("created_at" INTEGER NOT NULL)"),
    QStringLiteral(R"("taken_at" INTEGER NULL)"),
    QStringLiteral(R"("event_id" TEXT NULL)"),
    QStringLiteral(R"("visibility" TEXT NOT NULL DEFAULT 'private')"),
};
const QStringList kNoteColumns = {
    QStringLiteral(R"("day" TEXT NOT NULL)"),
    QStringLiteral(R"("text" TEXT NOT NULL)"),
    QStringLiteral(R"("updated_at" INTEGER NOT NULL)"),
    QStringLiteral(R"("visibility" TEXT NOT NULL DEFAULT 'private')"),
};

// The CREATE statement of a table whose first `count` columns exist (all when count is -1).
QString createTable(const QString &name, const QStringList &columns, const QString &key, qsizetype count = -1)
{
    return QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "%1" (%2, PRIMARY KEY ("%3")))")
        .arg(name, columns.first(count < 0 ? columns.size() : count).join(QStringLiteral(", ")), key);
}

QString addColumn(const QString &table, const QString &definition)
{
    return QStringLiteral(R"(ALTER TABLE "%1" ADD COLUMN %2)").arg(table, definition);
}

// sqlite_master keeps the text without IF NOT EXISTS.
QStringList currentSchema()
{
    QStringList rows;
    const std::pair<QString, QString> tables[] = {
        {createTable(QStringLiteral("events"), kEventColumns, QStringLiteral("id")), QStringLiteral("events")},
        {createTable(QStringLiteral("event_themes"), kThemeColumns, QStringLiteral("id")),
         QStringLiteral("event_themes")},
        {createTable(QStringLiteral("day_photos"), kPhotoColumns, QStringLiteral("id")), QStringLiteral("day_photos")},
        {createTable(QStringLiteral("day_notes"), kNoteColumns, QStringLiteral("day")), QStringLiteral("day_notes")},
    };
    for (const auto &[sql, name] : tables)
        rows.append(name + u'|' + QString(sql).remove(QStringLiteral("IF NOT EXISTS ")));
    return rows;
}

const QString kSchemaQuery = QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
const QString kThemesQuery = QStringLiteral(
    R"(SELECT "id", "name", "color_value", "sort_order" FROM "event_themes" ORDER BY "sort_order", "id")");
const QString kEventsQuery = QStringLiteral(R"(SELECT * FROM "events" ORDER BY "id")");
const QString kPhotosQuery = QStringLiteral(R"(SELECT * FROM "day_photos" ORDER BY "id")");
const QString kNotesQuery = QStringLiteral(R"(SELECT * FROM "day_notes" ORDER BY "day")");

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

QString themeRow(const char *id, const QString &name, quint32 color, int sortOrder)
{
    return QStringLiteral("%1|%2|%3|%4").arg(QString::fromLatin1(id), name).arg(color).arg(sortOrder);
}

QStringList defaultThemes()
{
    return {
        themeRow("theme-daily", QStringLiteral("일상"), 0xFFC8623A, 0),
        themeRow("theme-work", QStringLiteral("업무"), 0xFF3F7680, 1),
        themeRow("theme-meet", QStringLiteral("약속"), 0xFFB04F78, 2),
        themeRow("theme-study", QStringLiteral("공부"), 0xFFB08A2E, 3),
    };
}

// How each earlier version of the program left its file, step by step.
struct HistoryStep {
    int version;
    QStringList sql;
};

QList<HistoryStep> history()
{
    const QString seed = QStringLiteral(
        R"(INSERT INTO "event_themes" ("id", "name", "color_value", "sort_order") VALUES ('%1', '%2', %3, %4))");
    return {
        {1, {createTable(QStringLiteral("events"), kEventColumns, QStringLiteral("id"), 7)}},
        {2,
         {createTable(QStringLiteral("event_themes"), kThemeColumns, QStringLiteral("id")),
          addColumn(QStringLiteral("events"), kEventColumns[7]),
          seed.arg(QStringLiteral("theme-daily"), QStringLiteral("일상")).arg(0xFFC8623A).arg(0),
          seed.arg(QStringLiteral("theme-work"), QStringLiteral("업무")).arg(0xFF2F7F86).arg(1),
          seed.arg(QStringLiteral("theme-meet"), QStringLiteral("약속")).arg(0xFFC24B7D).arg(2),
          seed.arg(QStringLiteral("theme-study"), QStringLiteral("공부")).arg(0xFFB8892B).arg(3)}},
        {3, {addColumn(QStringLiteral("events"), kEventColumns[8])}},
        {4, {addColumn(QStringLiteral("events"), kEventColumns[9])}},
        {5,
         {QStringLiteral(R"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-work')").arg(0xFF3F7680),
          QStringLiteral(R"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-meet')").arg(0xFFB04F78),
          QStringLiteral(R"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-study')")
              .arg(0xFFB08A2E)}},
        {6, {createTable(QStringLiteral("day_photos"), kPhotoColumns, QStringLiteral("id"), 4)}},
        {7,
         {addColumn(QStringLiteral("day_photos"), kPhotoColumns[4]),
          addColumn(QStringLiteral("day_photos"), kPhotoColumns[5]),
          addColumn(QStringLiteral("day_photos"), kPhotoColumns[6]),
          createTable(QStringLiteral("day_notes"), kNoteColumns, QStringLiteral("day"))}},
    };
}

// The statements that gave a file of `version` its tables, without rows.
QStringList schemaAt(int version)
{
    QStringList statements;
    for (const HistoryStep &step : history()) {
        if (step.version <= version)
            statements += step.sql;
    }
    return statements;
}

// A file as version `version` left it, with a row in every table that version had.
void buildOldFile(const QString &path, int version)
{
    RawFile file(path);
    for (const QString &sql : schemaAt(version))
        file.exec(sql);
    file.exec(
        QStringLiteral(R"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "all_day", "memo", "visibility") )"
                       R"(VALUES ('e1', '치과 ''예약''', 1772841600, 1772845200, 1, '메모', 'private'))"));
    if (version >= 2) {
        file.exec(QStringLiteral(R"(UPDATE "events" SET "theme_id" = 'theme-work')"));
        // Another id with an old default colour: never recoloured.
        file.exec(QStringLiteral(R"(INSERT INTO "event_themes" VALUES ('user-1', '내 빛깔', %1, 4))").arg(0xFF2F7F86));
    }
    if (version >= 3)
        file.exec(QStringLiteral(R"(UPDATE "events" SET "done" = 1)"));
    if (version >= 4)
        file.exec(QStringLiteral(R"(UPDATE "events" SET "series_id" = 's1')"));
    if (version >= 6) {
        file.exec(QStringLiteral(R"(INSERT INTO "day_photos" ("id", "day", "file_name", "created_at") )"
                                 R"(VALUES ('p1', '2025-03-09', 'a.jpg', 1741501200))"));
    }
    if (version >= 7) {
        file.exec(QStringLiteral(
            R"(UPDATE "day_photos" SET "taken_at" = 1741500000, "event_id" = 'e1', "visibility" = 'everyone')"));
        file.exec(
            QStringLiteral(R"(INSERT INTO "day_notes" VALUES ('2025-03-09', '메모 한 줄', 1741501200, 'everyone'))"));
    }
    file.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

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
    const QString folder = m_folder.filePath(QStringLiteral("nested/data"));
    int asked = 0;
    LocalDatabase local([&] {
        ++asked;
        return folder;
    });
    const ListStream<QString> stream =
        local.watch<QString>(QStringLiteral(R"(SELECT "id" FROM "events")"), {LocalSchema::events},
                             [](const Row &row) { return row.text(0); });
    EXPECT_TRUE(stream.isValid());
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QDir(folder).exists());

    test::waitForTask(local.run([](Connection &) {}));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/velto.sqlite")));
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
    EXPECT_EQ(
        file.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type != 'table' ORDER BY name")),
        (QStringList{QStringLiteral("sqlite_autoindex_day_notes_1"), QStringLiteral("sqlite_autoindex_day_photos_1"),
                     QStringLiteral("sqlite_autoindex_event_themes_1"), QStringLiteral("sqlite_autoindex_events_1")}));
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes());
    EXPECT_EQ(themeRow("theme-daily", QStringLiteral("일상"), 0xFFC8623A, 0),
              QStringLiteral("theme-daily|일상|4291322426|0"));
    EXPECT_TRUE(file.rows(kEventsQuery).isEmpty());
    EXPECT_TRUE(file.rows(kPhotosQuery).isEmpty());
    EXPECT_TRUE(file.rows(kNotesQuery).isEmpty());
    EXPECT_EQ(file.userVersion(), 8);
    EXPECT_EQ(file.rows(QStringLiteral("PRAGMA journal_mode")), QStringList{QStringLiteral("wal")});
}

TEST_F(LocalDatabaseTest, BooleanColumnsRefuseOtherNumbers)
{
    const auto local = database();
    const QString insert = QStringLiteral(
        R"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "all_day") VALUES ('e', 't', 0, 0, ?1))");
    try {
        test::waitForTask(local->run([&](Connection &connection) { connection.execute(insert, 2); }));
        ADD_FAILURE() << "2 was stored in a boolean column";
    } catch (const StorageError &error) {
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

        const QString theme = version >= 2 ? QStringLiteral("theme-work") : QStringLiteral("NULL");
        const QString done = version >= 3 ? QStringLiteral("1") : QStringLiteral("0");
        const QString series = version >= 4 ? QStringLiteral("s1") : QStringLiteral("NULL");
        EXPECT_EQ(file.rows(kEventsQuery),
                  QStringList{QStringLiteral("e1|치과 '예약'|1772841600|1772845200|1|메모|private|%1|%2|%3|NULL|NULL")
                                  .arg(theme, done, series)});

        QStringList themes = defaultThemes();
        if (version >= 2)
            themes.append(themeRow("user-1", QStringLiteral("내 빛깔"), 0xFF2F7F86, 4));
        EXPECT_EQ(file.rows(kThemesQuery), themes);

        QStringList photos;
        if (version == 6)
            photos.append(QStringLiteral("p1|2025-03-09|a.jpg|1741501200|NULL|NULL|private"));
        if (version == 7)
            photos.append(QStringLiteral("p1|2025-03-09|a.jpg|1741501200|1741500000|e1|everyone"));
        EXPECT_EQ(file.rows(kPhotosQuery), photos);

        QStringList notes;
        if (version == 7)
            notes.append(QStringLiteral("2025-03-09|메모 한 줄|1741501200|everyone"));
        EXPECT_EQ(file.rows(kNotesQuery), notes);
    }
}

TEST_F(LocalDatabaseTest, DefaultThemeTheUserRecolouredKeepsItsColour)
{
    buildOldFile(path(), 4);
    {
        RawFile file(path());
        file.exec(QStringLiteral(R"(UPDATE "event_themes" SET "color_value" = %1 WHERE "id" = 'theme-work')")
                      .arg(0xFF123456));
    }
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.rows(kThemesQuery), (QStringList{
                                           themeRow("theme-daily", QStringLiteral("일상"), 0xFFC8623A, 0),
                                           themeRow("theme-work", QStringLiteral("업무"), 0xFF123456, 1),
                                           themeRow("theme-meet", QStringLiteral("약속"), 0xFFB04F78, 2),
                                           themeRow("theme-study", QStringLiteral("공부"), 0xFFB08A2E, 3),
                                           themeRow("user-1", QStringLiteral("내 빛깔"), 0xFF2F7F86, 4),
                                       }));
}

TEST_F(LocalDatabaseTest, CurrentFileIsOpenedWithoutAnyChange)
{
    openOnce();
    {
        RawFile file(path());
        file.exec(QStringLiteral(R"(DELETE FROM "event_themes" WHERE "id" = 'theme-daily')"));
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
        file.exec(addColumn(QStringLiteral("events"), kEventColumns[9]));
    }
    const auto oldSchema = [this] {
        RawFile file(path());
        return std::pair(file.rows(kSchemaQuery), file.userVersion());
    };
    const auto before = oldSchema();

    for (int object = 0; object < 2; ++object) {
        const auto local = database();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const StorageError error = storageFailure(*local);
            EXPECT_TRUE(error.detail().contains(QStringLiteral("duplicate column name: series_id"))) << error.what();
        }
        EXPECT_EQ(oldSchema(), before) << "object " << object;
    }
    EXPECT_EQ(before.second, 2);

    // Once the stray column is gone the upgrade goes through.
    {
        RawFile file(path());
        file.exec(QStringLiteral(R"(ALTER TABLE "events" DROP COLUMN "series_id")"));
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
        file.exec(QStringLiteral(R"(CREATE TABLE "future" ("x" TEXT))"));
        file.exec(QStringLiteral(R"(INSERT INTO "future" VALUES ('kept'))"));
        file.exec(QStringLiteral("PRAGMA user_version = 9"));
    }
    const QByteArray before = fileBytes();
    const auto local = database();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const StorageError error = storageFailure(*local);
        EXPECT_TRUE(error.detail().contains(QStringLiteral("schema version 9, newer"))) << error.what();
    }
    test::waitForTask(local->close());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
}

TEST_F(LocalDatabaseTest, FileOfAnotherProgramIsRefusedUntouched)
{
    struct Case {
        const char *what;
        int version;
        QStringList sql;
    };
    const QString foreignEvents =
        QStringLiteral(R"(CREATE TABLE "events" ("event_id" INTEGER PRIMARY KEY, "summary" TEXT, "at" INTEGER))");
    const QString extraColumn = QStringLiteral(R"(ALTER TABLE "events" ADD COLUMN "owner" TEXT)");
    const QList<Case> cases = {
        {"someone's events in a new file",
         0,
         {foreignEvents, QStringLiteral(R"(INSERT INTO "events" ("summary", "at") VALUES ('theirs', 1))")}},
        {"our four tables, unstamped", 0, schemaAt(7)},
        {"someone's events at our first version", 1, {foreignEvents}},
        {"an event table that lacks a column of its version", 2,
         schemaAt(1) << createTable(QStringLiteral("event_themes"), kThemeColumns, QStringLiteral("id"))},
        {"a column we never had", 3, schemaAt(3) << extraColumn},
        {"a table we never had", 4, schemaAt(4) << QStringLiteral(R"(CREATE TABLE "sync_log" ("at" INTEGER))")},
        {"memos before their version", 6,
         schemaAt(6) << createTable(QStringLiteral("day_notes"), kNoteColumns, QStringLiteral("day"))},
        {"a column we never had at the current version", 8,
         schemaAt(7) << addColumn(QStringLiteral("events"), kEventColumns[10])
                     << addColumn(QStringLiteral("events"), kEventColumns[11]) << extraColumn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(!QFile::exists(path()) || QFile::remove(path()));
        {
            RawFile file(path());
            for (const QString &sql : c.sql)
                file.exec(sql);
            file.exec(QStringLiteral("PRAGMA user_version = %1").arg(c.version));
        }
        ASSERT_TRUE(QFile::setPermissions(path(), kOwnerOnlyFile | QFileDevice::ReadOther));
        const QByteArray before = fileBytes();

        const auto local = database();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const StorageError error = storageFailure(*local);
            EXPECT_TRUE(error.detail().startsWith(QStringLiteral("velto.sqlite belongs to another program")))
                << error.what();
        }
        test::waitForTask(local->close());
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(test::fileMode(path()), "0604");
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{LocalDatabase::fileName});
    }
}

TEST_F(LocalDatabaseTest, FileWithOnlySQLitesOwnTablesCountsAsNew)
{
    {
        RawFile file(path());
        file.exec(QStringLiteral(R"(CREATE TABLE "gone" ("n" INTEGER PRIMARY KEY AUTOINCREMENT))"));
        file.exec(QStringLiteral(R"(INSERT INTO "gone" DEFAULT VALUES)"));
        file.exec(QStringLiteral("ANALYZE"));
        file.exec(QStringLiteral(R"(DROP TABLE "gone")"));
        ASSERT_EQ(file.rows(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")),
                  (QStringList{QStringLiteral("sqlite_sequence"), QStringLiteral("sqlite_stat1")}));
    }
    openOnce();
    RawFile file(path());
    EXPECT_EQ(file.userVersion(), 8);
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes());
}

TEST_F(LocalDatabaseTest, TheFolderTheFileAndItsLogsAreTheOwnersAloneWhateverTheUmask)
{
    for (const mode_t mask : {mode_t{0000}, mode_t{0022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        const QString folder = m_folder.filePath(QStringLiteral("data-%1").arg(mask));
        const QString file = QDir(folder).filePath(LocalDatabase::fileName);
        const test::ScopedUmask umask(mask);
        LocalDatabase local([folder] { return folder; });
        test::waitForTask(local.run([](Connection &connection) {
            connection.execute(QStringLiteral(R"(DELETE FROM "event_themes" WHERE "id" = 'theme-study')"));
        }));
        // While the file is open, its write-ahead log and the log's index sit beside it.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            EXPECT_EQ(test::fileMode(file + suffix), "0600") << suffix.toStdString();
        EXPECT_EQ(test::fileMode(folder), "0700");
        test::waitForTask(local.close());
    }
}

TEST_F(LocalDatabaseTest, FileThatIsNoDatabaseFailsEveryStatementAndStaysAsItWas)
{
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
        EXPECT_TRUE(error.detail().contains(QStringLiteral("file is not a database"))) << error.what();
    }
    test::ListRecorder<QString> recorder(local->watch<QString>(QStringLiteral(R"(SELECT "id" FROM "events")"),
                                                               {LocalSchema::events},
                                                               [](const Row &row) { return row.text(0); }));
    ASSERT_TRUE(recorder.waitForErrors(1));
    test::waitForTask(local->close());
    EXPECT_EQ(fileBytes(), junk);
}

TEST_F(LocalDatabaseTest, ClosedDatabaseNeverOpensAgain)
{
    const auto local = database();
    test::waitForTask(local->run([](Connection &connection) {
        connection.execute(QStringLiteral(R"(DELETE FROM "event_themes" WHERE "id" = 'theme-study')"));
    }));
    test::waitForTask(local->close());
    // The connection is gone: its write-ahead log has been folded into the file and removed.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));

    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(storageFailure(*local).code(), SQLITE_MISUSE);
    test::ListRecorder<QString> recorder(local->watch<QString>(QStringLiteral(R"(SELECT "id" FROM "event_themes")"),
                                                               {LocalSchema::eventThemes},
                                                               [](const Row &row) { return row.text(0); }));
    ASSERT_TRUE(recorder.waitForErrors(1));
    EXPECT_TRUE(recorder.errors().front().contains(QStringLiteral("closed")));

    // A new object over the same file sees what was stored.
    RawFile file(path());
    EXPECT_EQ(file.rows(kThemesQuery), defaultThemes().first(3));
}

} // namespace
} // namespace velto
