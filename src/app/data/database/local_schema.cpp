/*
 * Describes the local tables as data and derives from it the CREATE and ALTER statements as well
 * as the check that an existing file is ours. migrate() reads the stored version, checks the
 * tables, then either creates everything in its newest form or runs the upgrade steps in rising
 * order, and stamps the new version last. A schema change therefore needs a table entry with the
 * right `since`, a step in upgrade() and a higher version number.
 */
#include "local_schema.h"

#include "connection.h"
#include "sql_text.h"
#include "storage_error.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <span>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::LocalSchema {

namespace {

using SqlText::quoted;

enum class Nullable { no, yes };

// One column as it looks in a new file. `since` serves only the ownership check: it adds nothing
// to an older file, which gets the column from a step in upgrade().
struct Column {
    const char16_t *name;
    const char16_t *type;
    Nullable nullable = Nullable::no;
    const char16_t *defaultValue = nullptr;
    bool boolean = false; // adds the 0-or-1 check
    int since = 1;        // the schema version that brought it
};

// `name` is a reference, so it has to be bound to a string that outlives the table, as the
// constants in the header do.
struct Table {
    const QString &name;
    std::span<const Column> columns;
    const char16_t *primaryKey;
    int since;
};

// Columns brought by a later version go through ALTER TABLE, where SQLite accepts NOT NULL only
// together with a default that is not null. That is why "done" has a default and the other late
// columns are nullable.
constexpr Column kEventColumns[] = {
    {u"id", u"TEXT"},
    {u"title", u"TEXT"},
    {u"start_at", u"INTEGER"},
    {u"end_at", u"INTEGER"},
    {u"all_day", u"INTEGER", Nullable::no, u"0", true},
    {u"memo", u"TEXT", Nullable::no, u"''"},
    {u"visibility", u"TEXT", Nullable::no, u"'everyone'"},
    {.name = u"theme_id", .type = u"TEXT", .nullable = Nullable::yes, .since = 2},
    {.name = u"done", .type = u"INTEGER", .defaultValue = u"0", .boolean = true, .since = 3},
    {.name = u"series_id", .type = u"TEXT", .nullable = Nullable::yes, .since = 4},
    {.name = u"started_at", .type = u"INTEGER", .nullable = Nullable::yes, .since = 8},
    {.name = u"ended_at", .type = u"INTEGER", .nullable = Nullable::yes, .since = 8},
};

constexpr Column kThemeColumns[] = {
    {u"id", u"TEXT"},
    {u"name", u"TEXT"},
    {u"color_value", u"INTEGER"},
    {u"sort_order", u"INTEGER", Nullable::no, u"0"},
};

// The first four keep `since` at 1 although the table came with version 6: the check only asks
// whether a column is due by the file's version, and 1 is below any version this table can have.
constexpr Column kPhotoColumns[] = {
    {u"id", u"TEXT"},
    {u"day", u"TEXT"},
    {u"file_name", u"TEXT"},
    {u"created_at", u"INTEGER"},
    {.name = u"taken_at", .type = u"INTEGER", .nullable = Nullable::yes, .since = 7},
    {.name = u"event_id", .type = u"TEXT", .nullable = Nullable::yes, .since = 7},
    {.name = u"visibility", .type = u"TEXT", .defaultValue = u"'private'", .since = 7},
};

constexpr Column kNoteColumns[] = {
    {u"day", u"TEXT"},
    {u"text", u"TEXT"},
    {u"updated_at", u"INTEGER"},
    {u"visibility", u"TEXT", Nullable::no, u"'private'"},
};

const Table kEvents{events, kEventColumns, u"id", 1};
const Table kThemes{eventThemes, kThemeColumns, u"id", 2};
const Table kPhotos{dayPhotos, kPhotoColumns, u"id", 6};
const Table kNotes{dayNotes, kNoteColumns, u"day", 7};
const Table *const kTables[] = {&kEvents, &kThemes, &kPhotos, &kNotes};

// The column as CREATE TABLE and ADD COLUMN both take it. For "done" this gives: "done" INTEGER
// NOT NULL DEFAULT 0 CHECK ("done" IN (0, 1)).
QString definition(const Column &column)
{
    QString text = u"%1 %2 %3"_s.arg(quoted(column.name), QStringView(column.type),
                                     column.nullable == Nullable::yes ? u"NULL"_s : u"NOT NULL"_s);
    if (column.defaultValue != nullptr)
        text += u" DEFAULT %1"_s.arg(QStringView(column.defaultValue));
    if (column.boolean)
        text += u" CHECK (%1 IN (0, 1))"_s.arg(quoted(column.name));
    return text;
}

// Makes the table with all its present columns, whatever version the file is at. An upgrade step
// that adds a column must therefore skip files whose table was made here in the same run.
void createTable(Connection &connection, const Table &table)
{
    QStringList parts;
    for (const Column &column : table.columns)
        parts.append(definition(column));
    parts.append(u"PRIMARY KEY (%1)"_s.arg(quoted(table.primaryKey)));
    connection.execute(u"CREATE TABLE IF NOT EXISTS %1 (%2);"_s.arg(quoted(table.name), parts.join(u", "_s)));
}

// Added columns are written with exactly the definition they have in a new file.
void addColumn(Connection &connection, const Table &table, QStringView name)
{
    for (const Column &column : table.columns) {
        if (QStringView(column.name) == name) {
            connection.execute(u"ALTER TABLE %1 ADD COLUMN %2;"_s.arg(quoted(table.name), definition(column)));
            return;
        }
    }
    // Reached only when an upgrade step names a column that the table's description lacks: a
    // mistake in this code, not in the file, hence not a StorageError.
    throw std::logic_error("unknown column");
}

struct DefaultTheme {
    const char16_t *id;
    const char16_t *name;
    quint32 color;
};

// The ids are fixed because updateDefaultThemeColors() finds the themes by them. The order here
// becomes "sort_order", 0 to 3.
constexpr DefaultTheme kDefaultThemes[] = {
    {u"theme-daily", u"일상", 0xFFC8623A},
    {u"theme-work", u"업무", 0xFF3F7680},
    {u"theme-meet", u"약속", 0xFFB04F78},
    {u"theme-study", u"공부", 0xFFB08A2E},
};

// A plain INSERT, so an id already present would fail the whole migration. Both callers run it
// right after making the table: in upgrade() that is below version 2, where a file already holding
// a theme table has been refused.
void seedThemes(Connection &connection)
{
    const QString insert =
        uR"(INSERT INTO "event_themes" ("id", "name", "color_value", "sort_order") VALUES (?1, ?2, ?3, ?4))"_s;
    int sortOrder = 0;
    for (const DefaultTheme &theme : kDefaultThemes) {
        connection.execute(insert, QString::fromUtf16(theme.id), QString::fromUtf16(theme.name), theme.color,
                           sortOrder++);
    }
}

struct Recolour {
    const char16_t *id;
    quint32 oldColor;
    quint32 newColor;
};

// Only a default theme that still has its first colour is changed; one the user recoloured is not.
void updateDefaultThemeColors(Connection &connection)
{
    // The new values repeat those in kDefaultThemes, so that an upgraded file and a new one show
    // the same colours. "theme-daily" is missing because its colour never changed here.
    static constexpr Recolour kRecolours[] = {
        {u"theme-work", 0xFF2F7F86, 0xFF3F7680},
        {u"theme-meet", 0xFFC24B7D, 0xFFB04F78},
        {u"theme-study", 0xFFB8892B, 0xFFB08A2E},
    };
    const QString update = uR"(UPDATE "event_themes" SET "color_value" = ?1 WHERE "id" = ?2 AND "color_value" = ?3)"_s;
    for (const Recolour &recolour : kRecolours)
        connection.execute(update, recolour.newColor, QString::fromUtf16(recolour.id), recolour.oldColor);
}

// A new file gets the newest layout at once and goes through none of the upgrade steps.
void create(Connection &connection)
{
    for (const Table *table : kTables)
        createTable(connection, *table);
    seedThemes(connection);
}

// Each step applies to the versions before it, so an old file passes through several. From 6, for
// example, it adds three photo columns, creates the notes table and adds two event columns; from 7
// only the last of these remains.
void upgrade(Connection &connection, int from)
{
    if (from < 2) {
        createTable(connection, kThemes);
        addColumn(connection, kEvents, u"theme_id");
        seedThemes(connection);
    }
    if (from < 3)
        addColumn(connection, kEvents, u"done");
    if (from < 4)
        addColumn(connection, kEvents, u"series_id");
    // Changes nothing in a file from version 1, whose themes were seeded above with the new
    // colours already.
    if (from < 5)
        updateDefaultThemeColors(connection);
    // Below 6 the photo table is made here complete with the columns of version 7, and adding them
    // again would fail as duplicates. Only a file at exactly 6 has the table without them.
    if (from < 6) {
        createTable(connection, kPhotos);
    } else if (from == 6) {
        for (const auto *name : {u"taken_at", u"event_id", u"visibility"})
            addColumn(connection, kPhotos, name);
    }
    if (from < 7)
        createTable(connection, kNotes);
    if (from < 8) {
        for (const auto *name : {u"started_at", u"ended_at"})
            addColumn(connection, kEvents, name);
    }
}

QString firstText(const Row &row)
{
    return row.text(0);
}

[[noreturn]] void refuseForeign(const QString &reason, qint64 version)
{
    throw StorageError(SQLITE_ERROR, u"velto.sqlite belongs to another program: %1 at schema version "
                                     u"%2; it is left as it is"_s.arg(reason)
                                         .arg(version));
}

// Every column the table had at `version` and none it never had. A column of a later version
// passes: the upgrade step that adds it fails on its own and says which.
bool hasOwnColumns(const Table &table, const QStringList &columns, qint64 version)
{
    // For "day_photos" at version 6 the first four columns must be there, while "taken_at" may be
    // missing; at 7 its absence fails the check. An unknown column fails at either version.
    QStringList ours;
    for (const Column &column : table.columns) {
        const QString name = QString::fromUtf16(column.name);
        if (column.since <= version && !columns.contains(name))
            return false;
        ours.append(name);
    }
    return std::all_of(columns.begin(), columns.end(), [&ours](const QString &name) { return ours.contains(name); });
}

// Other programs keep a user_version too. A file whose tables are not the ones this program had
// at its version is someone else's: stamped with our version, every write to it would fail. At
// version 0 we have made nothing yet, so any table besides SQLite's own belongs to another.
void requireOwnTables(Connection &connection, qint64 version)
{
    // An underscore matches any character in LIKE; escaping it keeps a table such as "sqlitex"
    // followed by other letters from being passed over as one of SQLite's own.
    const QStringList tables = connection.select(
        uR"(SELECT "name" FROM "sqlite_schema" WHERE "type" = 'table' AND "name" NOT LIKE 'sqlite\_%' )"
        uR"(ESCAPE '\')"_s,
        firstText);
    for (const QString &name : tables) {
        const auto *const found = std::find_if(std::begin(kTables), std::end(kTables),
                                               [&name](const Table *table) { return table->name == name; });
        // A known name is not enough: "day_notes" in a file at version 6 is refused, as that table
        // came with 7. The test for the end has to come first, before `found` is dereferenced.
        if (found == std::end(kTables) || (*found)->since > version)
            refuseForeign(u"its table %1 is not this program's"_s.arg(quoted(name)), version);
        const QStringList columns =
            connection.select(uR"(SELECT "name" FROM pragma_table_info(?1))"_s, firstText, name);
        if (!hasOwnColumns(**found, columns, version))
            refuseForeign(u"the columns of its table %1 are not this program's"_s.arg(quoted(name)), version);
    }
}

} // namespace

void migrate(Connection &connection)
{
    // SQLite reports 0 for a file in which nobody has set a version, so a new file reads as 0.
    const qint64 stored = connection.queryInteger(u"PRAGMA user_version"_s);
    if (stored > version) {
        throw StorageError(SQLITE_ERROR, u"velto.sqlite has schema version %1, newer than this "
                                         u"program's %2; it is left as it is"_s.arg(stored)
                                             .arg(version));
    }
    // Comes before the return below, so a file already at the current version is checked too, and
    // before the first write, so a refused file has not been altered.
    requireOwnTables(connection, stored);
    if (stored == version)
        return;
    if (stored == 0)
        create(connection);
    else
        upgrade(connection, static_cast<int>(stored));
    // A pragma takes no bound values; the number is our own constant.
    connection.execute(u"PRAGMA user_version = %1"_s.arg(version));
}

} // namespace velto::LocalSchema
