#include "row_change.h"

namespace velto::gateway {

using namespace Qt::StringLiterals;

QList<RowChange> takeRowChanges(PgConnection &database)
{
    const PgResult result = database.exec(R"(
        with taken as (delete from localbase_realtime.changes returning *)
        select t.table_id::oid, n.nspname, c.relname, t.type, t.record, t.old_record,
               to_char(t.changed_at at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')
          from taken t
          join pg_catalog.pg_class c on c.oid = t.table_id
          join pg_catalog.pg_namespace n on n.oid = c.relnamespace
         order by t.id)"_ba);
    QList<RowChange> changes;
    changes.reserve(result.rowCount());
    for (int row = 0; row < result.rowCount(); ++row) {
        changes.append(RowChange{.tableId = result.value(row, 0),
                                 .schema = result.text(row, 1),
                                 .table = result.text(row, 2),
                                 .type = result.text(row, 3),
                                 .record = result.value(row, 4),
                                 .oldRecord = result.value(row, 5),
                                 .commitTimestamp = result.text(row, 6)});
    }
    return changes;
}

} // namespace velto::gateway
