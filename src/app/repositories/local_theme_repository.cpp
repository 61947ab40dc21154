/*
 * Reads and writes event themes in the local database shared with its other users. Watching pairs
 * a fixed table description with a row converter, while each write hands the database a callback
 * that executes SQL on the connection it is given.
 */
#include "local_theme_repository.h"

#include "data/database/local_database.h"
#include "data/database/sql_text.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The order matters: toTheme reads the columns by position and save passes its values in the same
// order, so color_value must stay at index 2 in all three places.
const QStringList kColumns = {u"id"_s, u"name"_s, u"color_value"_s, u"sort_order"_s};
// Names compare by SQLite's binary order.
const WatchedTable kAll{LocalSchema::eventThemes, kColumns, {u"sort_order"_s, u"name"_s}, u"id"_s};
const QString kSave = SqlText::insertOrUpdate(LocalSchema::eventThemes, kColumns, u"id"_s);
const QString kClearFromEvents = uR"(UPDATE "events" SET "theme_id" = NULL WHERE "theme_id" = ?1)"_s;
const QString kDelete = uR"(DELETE FROM "event_themes" WHERE "id" = ?1)"_s;

EventTheme toTheme(const Row &row)
{
    return EventTheme{
        .id = row.text(0),
        .name = row.text(1),
        .colorValue = static_cast<quint32>(row.integer(2)),
        .sortOrder = static_cast<int>(row.integer(3)),
    };
}

} // namespace

LocalThemeRepository::LocalThemeRepository(std::shared_ptr<LocalDatabase> database) : m_database(std::move(database)) {}

ListStream<EventTheme> LocalThemeRepository::watchAll()
{
    return m_database->watch<EventTheme>(kAll, toTheme);
}

QCoro::Task<> LocalThemeRepository::save(EventTheme theme)
{
    // The theme moves into the callback, which therefore does not depend on the parameter
    // outliving this function.
    return m_database->run([theme = std::move(theme)](Connection &connection) {
        connection.execute(kSave, theme.id, theme.name, theme.colorValue, theme.sortOrder);
    });
}

QCoro::Task<> LocalThemeRepository::delete_(QString id)
{
    return m_database->run([id = std::move(id)](Connection &connection) {
        // Both statements commit or fail together, so a failed delete does not strip the events of
        // a theme that still exists.
        connection.transaction([&] {
            connection.execute(kClearFromEvents, id);
            connection.execute(kDelete, id);
        });
    });
}

} // namespace velto
