/*
 * Lists the tables that have a realtime stage, with their columns and oids, and checks requested
 * bindings against that list. load() fills it with one query; problemWith() and oids() then work
 * from memory, so a table or column added later stays unknown until load() runs again.
 */
#include "published_tables.h"

#include <algorithm>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

PublishedTables PublishedTables::load(PgConnection &database)
{
    // attnum > 0 leaves out the system columns. The order by keeps the rows of one table next to
    // each other, which the grouping below depends on.
    const PgResult result = database.exec(R"(
        select n.nspname, c.relname, a.attname, c.oid
          from localbase_realtime.stages s
          join pg_catalog.pg_class c on c.oid = s.table_id
          join pg_catalog.pg_namespace n on n.oid = c.relnamespace
          join pg_catalog.pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
         order by n.nspname, c.relname, a.attnum)"_ba);
    PublishedTables tables;
    for (int row = 0; row < result.rowCount(); ++row) {
        const QString schema = result.text(row, 0);
        const QString name = result.text(row, 1);
        // There is one row per column, and a new table begins where schema or name differs from
        // the last entry. The rows public.a.id, public.a.title and public.b.id give two tables,
        // the first with two columns.
        if (tables.m_tables.isEmpty() || tables.m_tables.last().schema != schema ||
            tables.m_tables.last().name != name) {
            tables.m_tables.append(
                Table{.schema = schema, .name = name, .columns = {}, .oid = result.value(row, 3).toLongLong()});
        }
        tables.m_tables.last().columns.append(result.text(row, 2));
    }
    return tables;
}

std::optional<QString> PublishedTables::problemWith(const ChangeBinding &binding) const
{
    // A binding without a table name is served as soon as its schema has one published table.
    const auto table = std::find_if(m_tables.begin(), m_tables.end(), [&](const Table &candidate) {
        return candidate.schema == binding.schema && (binding.table.isEmpty() || candidate.name == binding.table);
    });
    if (table == m_tables.end()) {
        return binding.table.isEmpty() ? u"no table of schema %1 is published"_s.arg(binding.schema)
                                       : u"table %1.%2 is not published"_s.arg(binding.schema, binding.table);
    }
    if (binding.filter && !table->columns.contains(binding.filter->column)) {
        return u"table %1.%2 has no column %3"_s.arg(binding.schema, binding.table, binding.filter->column);
    }
    return std::nullopt;
}

QList<qint64> PublishedTables::oids() const
{
    QList<qint64> oids;
    oids.reserve(m_tables.size());
    for (const Table &table : m_tables) {
        oids.append(table.oid);
    }
    return oids;
}

} // namespace velto::gateway
