/*
 * Creates the seven-column events table through a raw connection, fills it in one transaction and
 * then marks the file as version 1.
 */
#include "old_file.h"

#include "raw_connection.h"
#include "raw_event_row.h"

namespace velto::bench {

void writeVersion1File(const QString &path, const QList<Event> &events)
{
    // The path should name a new file: an existing events table would be kept, and a repeated id
    // breaks the primary key and throws.
    RawConnection connection(path);
    connection.exec(R"(CREATE TABLE IF NOT EXISTS "events" ("id" TEXT NOT NULL, "title" TEXT NOT NULL, )"
                    R"("start_at" INTEGER NOT NULL, "end_at" INTEGER NOT NULL, )"
                    R"("all_day" INTEGER NOT NULL DEFAULT 0 CHECK ("all_day" IN (0, 1)), )"
                    R"("memo" TEXT NOT NULL DEFAULT '', "visibility" TEXT NOT NULL DEFAULT 'everyone', )"
                    R"(PRIMARY KEY ("id"));)");
    const RawStatement insert =
        connection.prepare(R"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "all_day", "memo", )"
                           R"("visibility") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7))");
    // One transaction means one commit for all events instead of a synced commit for each.
    connection.exec("BEGIN");
    for (const Event &event : events) {
        // Seven stops the binding at visibility; the statement has no ?8, and binding one would
        // fail.
        bindEvent(connection, insert.get(), event, 7);
        connection.run(insert.get());
    }
    connection.exec("COMMIT");
    connection.exec("PRAGMA user_version = 1");
}

} // namespace velto::bench
