/*
 * Builds the SQL that reads and deletes rows of the change queue, and turns the rows read into
 * RowChange values. Nothing here runs a statement: the caller executes oldestRowChanges, hands its
 * result to rowChangesOf and, when done with the changes, executes removeRowChanges with their
 * ids. Reading deletes nothing, so a change that is neither skipped nor removed comes back with
 * the next read. The select list and the column numbers in rowChangesOf must change together.
 */
#include "row_change.h"

#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

// An empty skip list excludes nothing, because "<> all" of an empty array is true for each id. For
// updates and deletes the old record is cut down to the primary key columns; a table without a
// primary key yields '{}' there, and an insert yields SQL null.
PgStatement oldestRowChanges(int limit, const QList<qint64> &skipped)
{
    // The table's names come by one index look-up per change: as a join, a queue not yet
    // analysed (a new cluster's) had all of pg_class hashed for every batch.
    return {R"(
        select c.id, c.table_id::oid,
               (select n.nspname from pg_catalog.pg_class t
                  join pg_catalog.pg_namespace n on n.oid = t.relnamespace
                 where t.oid = c.table_id),
               (select t.relname from pg_catalog.pg_class t where t.oid = c.table_id),
               c.type, c.record,
               case when c.type <> 'INSERT' then coalesce(
                 (select jsonb_object_agg(e.key, e.value) from jsonb_each(c.old_record) e
                   where e.key in (select a.attname
                                     from pg_catalog.pg_index i
                                     join pg_catalog.pg_attribute a
                                       on a.attrelid = i.indrelid and a.attnum = any (i.indkey)
                                    where i.indrelid = c.table_id and i.indisprimary)),
                 '{}') end,
               (select jsonb_object_agg(e.key, e.value)
                  from jsonb_each_text(coalesce(c.record, c.old_record)) e),
               to_char(c.changed_at at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')
          from localbase_realtime.changes c
         where c.id <> all ($2::bigint[])
         order by c.id
         limit $1)"_ba,
            {QByteArray::number(limit), sqlArray(skipped)}};
}

QList<RowChange> rowChangesOf(const PgResult &result)
{
    // Text that does not parse as a JSON object ends as an empty QJsonObject, not as an error.
    const auto object = [&](int row, int column) {
        return QJsonDocument::fromJson(result.value(row, column)).object();
    };
    QList<RowChange> changes;
    changes.reserve(result.rowCount());
    for (int row = 0; row < result.rowCount(); ++row) {
        changes.append(RowChange{.id = result.value(row, 0).toLongLong(),
                                 .tableId = result.value(row, 1).toLongLong(),
                                 .schema = result.text(row, 2),
                                 .table = result.text(row, 3),
                                 .type = result.text(row, 4),
                                 .record = object(row, 5),
                                 .oldRecord = object(row, 6),
                                 .rowText = object(row, 7),
                                 .commitTimestamp = result.text(row, 8)});
    }
    return changes;
}

// With no ids, "= any" of the empty array matches no row, so nothing is deleted.
PgStatement removeRowChanges(const QList<qint64> &ids)
{
    return {"delete from localbase_realtime.changes where id = any ($1::bigint[])"_ba, {sqlArray(ids)}};
}

// The values 3 and 7 become "{3,7}", and an empty list becomes "{}", PostgreSQL's array without
// elements. Integers need no quoting inside the braces.
QByteArray sqlArray(const QList<qint64> &values)
{
    QByteArrayList texts;
    texts.reserve(values.size());
    for (const qint64 value : values) {
        texts.append(QByteArray::number(value));
    }
    return '{' + texts.join(',') + '}';
}

} // namespace velto::gateway
