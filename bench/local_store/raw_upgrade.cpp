/*
 * Takes a version-1 file to schema version 8 in one transaction: it checks the version and the
 * tables, adds the missing tables and columns, seeds the themes and then sets the new version. A
 * failure on the way rolls everything back and is thrown on, so the file stays at version 1. The
 * switch to the write-ahead log follows the commit.
 */
#include "raw_upgrade.h"

#include "raw_connection.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

struct Theme {
    const char *id;
    const char *name;
    // 64 bits wide because an opaque colour does not fit a signed 32-bit integer: 0xFFC8623A is
    // 4291322426.
    qint64 color;
};

// The position in this array becomes the sort order: theme-daily gets 0 and theme-study 3.
constexpr Theme kDefaultThemes[] = {
    {"theme-daily", "일상", 0xFFC8623A},
    {"theme-work", "업무", 0xFF3F7680},
    {"theme-meet", "약속", 0xFFB04F78},
    {"theme-study", "공부", 0xFFB08A2E},
};

// A theme changes only while it still has `oldColor`; one with another colour is left alone.
struct Recolour {
    const char *id;
    qint64 oldColor;
    qint64 newColor;
};

// The new colours equal those in kDefaultThemes, so right after seeding these updates match no
// row: theme-work is already 0xFF3F7680, not 0xFF2F7F86. They still run as a step of the upgrade.
constexpr Recolour kRecolours[] = {
    {"theme-work", 0xFF2F7F86, 0xFF3F7680},
    {"theme-meet", 0xFFC24B7D, 0xFFB04F78},
    {"theme-study", 0xFFB8892B, 0xFFB08A2E},
};

// Kept in table order, because the check below compares the lists item by item.
constexpr const char *kVersion1EventColumns[] = {"id", "title", "start_at", "end_at", "all_day", "memo", "visibility"};

// The first column of every row, as text.
QStringList texts(RawConnection &connection, sqlite3_stmt *statement)
{
    QStringList rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        // Neither a row nor the end means the step failed, and check throws.
        if (result != SQLITE_ROW)
            connection.check(result);
        // Copied at once, as the next step invalidates sqlite's pointer.
        rows.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    }
    connection.check(sqlite3_reset(statement));
    return rows;
}

// What the local store makes sure of before it changes a file: a version-1 file holds this
// program's events table alone.
void requireOwnTables(RawConnection &connection)
{
    // The filter drops sqlite's own tables. An underscore in LIKE matches any character, so it is
    // escaped to stand for itself.
    const RawStatement tables = connection.prepare(
        R"(SELECT "name" FROM "sqlite_schema" WHERE "type" = 'table' AND "name" NOT LIKE 'sqlite\_%' ESCAPE '\')");
    // No table, an additional table or a different name all fail this comparison.
    if (texts(connection, tables.get()) != QStringList{u"events"_s})
        throw std::runtime_error("not this program's tables");
    const RawStatement columns = connection.prepare(R"(SELECT "name" FROM pragma_table_info(?1))");
    connection.check(sqlite3_bind_text(columns.get(), 1, "events", -1, SQLITE_STATIC));
    QStringList expected;
    for (const char *name : kVersion1EventColumns)
        expected.append(QString::fromLatin1(name));
    // A missing, extra or reordered column is refused.
    if (texts(connection, columns.get()) != expected)
        throw std::runtime_error("not this program's events table");
}

void seedThemes(RawConnection &connection)
{
    const RawStatement insert = connection.prepare(
        R"(INSERT INTO "event_themes" ("id", "name", "color_value", "sort_order") VALUES (?1, ?2, ?3, ?4))");
    int sortOrder = 0;
    for (const Theme &theme : kDefaultThemes) {
        // The ids and names are string literals that live as long as the program, so sqlite need
        // not copy them.
        connection.check(sqlite3_bind_text(insert.get(), 1, theme.id, -1, SQLITE_STATIC));
        connection.check(sqlite3_bind_text(insert.get(), 2, theme.name, -1, SQLITE_STATIC));
        connection.check(sqlite3_bind_int64(insert.get(), 3, theme.color));
        connection.check(sqlite3_bind_int64(insert.get(), 4, sortOrder++));
        connection.run(insert.get());
    }
}

void recolourThemes(RawConnection &connection)
{
    const RawStatement update =
        connection.prepare(R"(UPDATE "event_themes" SET "color_value" = ?1 WHERE "id" = ?2 AND "color_value" = ?3)");
    for (const Recolour &recolour : kRecolours) {
        connection.check(sqlite3_bind_int64(update.get(), 1, recolour.newColor));
        connection.check(sqlite3_bind_text(update.get(), 2, recolour.id, -1, SQLITE_STATIC));
        connection.check(sqlite3_bind_int64(update.get(), 3, recolour.oldColor));
        connection.run(update.get());
    }
}

void upgrade(RawConnection &connection)
{
    // The table has to exist before seedThemes fills it and recolourThemes updates it.
    connection.exec(R"(CREATE TABLE IF NOT EXISTS "event_themes" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, )"
                    R"("color_value" INTEGER NOT NULL, "sort_order" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id"));)");
    // Added columns go to the end of the table, so the order of these ALTER statements gives the
    // column order that the current schema's events are bound in. Existing events read NULL here.
    connection.exec(R"(ALTER TABLE "events" ADD COLUMN "theme_id" TEXT NULL;)");
    seedThemes(connection);
    // sqlite accepts a new NOT NULL column only with a default; existing events read as 0, not
    // done.
    connection.exec(R"(ALTER TABLE "events" ADD COLUMN "done" INTEGER NOT NULL DEFAULT 0 CHECK ("done" IN (0, 1));)");
    connection.exec(R"(ALTER TABLE "events" ADD COLUMN "series_id" TEXT NULL;)");
    recolourThemes(connection);
    connection.exec(R"(CREATE TABLE IF NOT EXISTS "day_photos" ("id" TEXT NOT NULL, "day" TEXT NOT NULL, )"
                    R"("file_name" TEXT NOT NULL, "created_at" INTEGER NOT NULL, "taken_at" INTEGER NULL, )"
                    R"("event_id" TEXT NULL, "visibility" TEXT NOT NULL DEFAULT 'private', PRIMARY KEY ("id"));)");
    connection.exec(R"(CREATE TABLE IF NOT EXISTS "day_notes" ("day" TEXT NOT NULL, "text" TEXT NOT NULL, )"
                    R"("updated_at" INTEGER NOT NULL, "visibility" TEXT NOT NULL DEFAULT 'private', )"
                    R"(PRIMARY KEY ("day"));)");
    connection.exec(R"(ALTER TABLE "events" ADD COLUMN "started_at" INTEGER NULL;)");
    connection.exec(R"(ALTER TABLE "events" ADD COLUMN "ended_at" INTEGER NULL;)");
}

} // namespace

void upgradeFromVersion1(RawConnection &connection)
{
    // IMMEDIATE takes the write lock before the version is read, so no other connection can change
    // the file between the checks and the upgrade.
    connection.exec("BEGIN IMMEDIATE");
    try {
        // Thrown inside the try block, so that a refused file also leaves the transaction through
        // the rollback.
        if (connection.queryInteger("PRAGMA user_version") != 1)
            throw std::runtime_error("not a version-1 file");
        requireOwnTables(connection);
        upgrade(connection);
        // The version is part of the transaction: it becomes visible together with the new schema
        // or not at all.
        connection.exec("PRAGMA user_version = 8");
        connection.exec("COMMIT");
    } catch (...) {
        connection.exec("ROLLBACK");
        throw;
    }
    // sqlite cannot switch to the write-ahead log inside a transaction, so this has to wait for
    // the commit.
    connection.useWriteAheadLog();
}

} // namespace velto::bench
