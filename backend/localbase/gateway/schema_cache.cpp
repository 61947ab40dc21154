/*
 * Reads the tables and functions of the schema "public" from the PostgreSQL catalogs and answers
 * lookups by name from memory. load runs one query for each kind and folds its flat, sorted rows
 * into nested entries, so the grouping depends on the order by of the queries. The lookups return
 * pointers into the lists that load fills; another load makes those pointers invalid.
 */
#include "schema_cache.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives one row per live column, with the table's primary key repeated on each as a JSON array in
// key order, '[]' where there is none. Views and materialized views are included. The JSON flag
// goes by the type's own name, so a domain over jsonb does not count as JSON.
const QByteArray tableColumns = R"sql(
select c.relname, a.attname, t.typname in ('json', 'jsonb'),
       coalesce((select json_agg(ka.attname order by k.ord)
                 from unnest(pk.indkey::int2[]) with ordinality as k(attnum, ord)
                 join pg_attribute ka on ka.attrelid = c.oid and ka.attnum = k.attnum), '[]')::text
from pg_class c
join pg_namespace n on n.oid = c.relnamespace
join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped
join pg_type t on t.oid = a.atttypid
left join pg_index pk on pk.indrelid = c.oid and pk.indisprimary
where n.nspname = 'public' and c.relkind in ('r', 'p', 'v', 'm')
order by c.relname, a.attnum
)sql"_ba;

// One row per input argument (functions without any get one row with a null name).
const QByteArray functionArguments = R"sql(
select p.oid, p.proname, p.pronargs - p.pronargdefaults, p.proretset, p.prorettype = 'void'::regtype,
       rt.typtype = 'c' or p.prorettype = 'record'::regtype,
       arg.name, format_type(arg.type, null)
from pg_proc p
join pg_namespace n on n.oid = p.pronamespace
join pg_type rt on rt.oid = p.prorettype
left join lateral (
  select p.proargnames[a.ord] as name, a.type, a.ord
  from unnest(coalesce(p.proallargtypes, p.proargtypes::oid[])) with ordinality as a(type, ord)
  where coalesce(p.proargmodes[a.ord], 'i') in ('i', 'b', 'v')
) arg on true
where n.nspname = 'public' and p.prokind = 'f'
order by p.oid, arg.ord
)sql"_ba;

} // namespace

// Matches the exact name, case included, and gives null for a column the table does not have.
const ColumnInfo *TableInfo::column(const QString &columnName) const
{
    for (const ColumnInfo &candidate : columns) {
        if (candidate.name == columnName) {
            return &candidate;
        }
    }
    return nullptr;
}

// Each list is cleared before its query, so a repeated load replaces the entries instead of adding
// to them.
void SchemaCache::load(PgConnection &connection)
{
    m_tables.clear();
    const PgResult columns = connection.exec(tableColumns);
    for (int row = 0; row < columns.rowCount(); ++row) {
        const QString tableName = columns.text(row, 0);
        // Rows of one table are adjacent, so a changed name starts the next table: (a, id), (a,
        // name), (b, id) give a with two columns and b with one. The key is the same on each row
        // of a table and is read from its first.
        if (m_tables.isEmpty() || m_tables.last().name != tableName) {
            TableInfo table{.name = tableName};
            for (const QJsonValue &key : QJsonDocument::fromJson(columns.value(row, 3)).array()) {
                table.primaryKey.append(key.toString());
            }
            m_tables.append(table);
        }
        m_tables.last().columns.append(
            ColumnInfo{.name = columns.text(row, 1), .isJson = columns.value(row, 2) == "t"});
    }

    m_functions.clear();
    const PgResult functions = connection.exec(functionArguments);
    QByteArray currentOid;
    for (int row = 0; row < functions.rowCount(); ++row) {
        // Functions are told apart by oid, since overloads share a name. currentOid starts empty,
        // so the first row always opens an entry.
        if (functions.value(row, 0) != currentOid) {
            currentOid = functions.value(row, 0);
            m_functions.append(FunctionInfo{.name = functions.text(row, 1),
                                            .arguments = {},
                                            .requiredCount = functions.value(row, 2).toInt(),
                                            .returnsSet = functions.value(row, 3) == "t",
                                            .returnsVoid = functions.value(row, 4) == "t",
                                            .returnsRow = functions.value(row, 5) == "t"});
        }
        // The type tells whether the row carries an argument. The name would not do, as it can
        // also be null for an unnamed argument, which still has its place in the list.
        if (!functions.isNull(row, 7)) {
            m_functions.last().arguments.append(
                FunctionArgument{.name = functions.text(row, 6), .type = functions.text(row, 7)});
        }
    }
}

const TableInfo *SchemaCache::table(const QString &name) const
{
    for (const TableInfo &candidate : m_tables) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

// Gives all overloads in the order of their oids, or an empty list for an unknown name.
QList<const FunctionInfo *> SchemaCache::functions(const QString &name) const
{
    QList<const FunctionInfo *> found;
    for (const FunctionInfo &candidate : m_functions) {
        if (candidate.name == name) {
            found.append(&candidate);
        }
    }
    return found;
}

// Doubling inner quotes keeps the name one identifier: a"b becomes "a""b". The quotes also stop
// PostgreSQL from folding upper case to lower.
QByteArray quoteIdentifier(const QString &name)
{
    return '"' + name.toUtf8().replace('"', "\"\"") + '"';
}

} // namespace velto::gateway
