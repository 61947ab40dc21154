/*
 * Builds the SQL that reads, inserts, updates and deletes rows of one table. The request's values
 * are bound as parameters, apart from the fixed words of an is filter. A statement's text and its
 * list of values grow together: bind() adds a value and returns the placeholder to write in the
 * text. Column names cannot be parameters, so they pass through column(), which checks them
 * against the table and quotes them. The methods share the alias _t for the table: where() and
 * returned() rely on the statement having declared it.
 */
#include "rest_sql.h"

#include "rest_error.h"

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows of a query, aliased _j, as one JSON array and their number.
// Joining each row's text costs half of what json_agg does for the same rows.
QByteArray asJsonRows(const QByteArray &query)
{
    // string_agg gives null for no rows, and joining null to the brackets would make the whole
    // text null; coalesce makes it []. Even then there is one result row, with a count of 0.
    return "select '[' || coalesce(string_agg(row_to_json(_j)::text, ','), '') || ']', count(*) from ("_ba + query +
           ") _j"_ba;
}

QByteArray comparison(FilterOperator op)
{
    switch (op) {
    case FilterOperator::eq:
        return " = "_ba;
    case FilterOperator::neq:
        return " <> "_ba;
    case FilterOperator::gt:
        return " > "_ba;
    case FilterOperator::gte:
        return " >= "_ba;
    case FilterOperator::lt:
        return " < "_ba;
    case FilterOperator::lte:
        return " <= "_ba;
    case FilterOperator::is:
    case FilterOperator::in:
        break;
    }
    // where() writes is and in itself; reaching this line with either is undefined behaviour.
    Q_UNREACHABLE();
}

// An array literal of texts, every element quoted, for = any($n).
QString arrayLiteral(const QStringList &items)
{
    QStringList quoted;
    for (QString item : items) {
        // Backslashes are doubled first; done second, that would also double the ones put before
        // quotes. Quoting keeps commas, braces and the word null plain text, so the items a,b and
        // null give {"a,b","null"}.
        quoted.append(u'"' + item.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s) + u'"');
    }
    return u'{' + quoted.join(u',') + u'}';
}

} // namespace

QByteArray SqlStatement::bind(const QString &value)
{
    // Placeholders count from 1, so the number is the size after the append. Values may only be
    // added at the end, for a placeholder already written keeps its number.
    values.append(value.toUtf8());
    return '$' + QByteArray::number(values.size());
}

RestSql::RestSql(const TableInfo &table) : m_table(table) {}

ReadStatements RestSql::select(const RestQuery &query, const RowRange &range, bool counted) const
{
    ReadStatements read;
    SqlStatement &statement = read.rows;
    // Has to come before any other bind. With one filter on a plain column, both statements know
    // its value as $1, while order keys, limit and offset take later numbers in the rows statement
    // alone.
    const QByteArray filtered = " from "_ba + tableName() + " as _t"_ba + where(query, statement);
    if (counted) {
        // The filters' values are the first bound; the count takes them alone.
        read.count = SqlStatement{.sql = "select count(*)"_ba + filtered, .values = statement.values};
    }
    QByteArray sql = "select "_ba + columnList(query.select.value_or(QStringList()), "_t."_ba) + filtered;
    if (!query.order.isEmpty()) {
        QByteArrayList terms;
        for (const RestOrder &term : query.order) {
            QByteArray ordered = path(term.path, statement) + (term.descending ? " desc"_ba : " asc"_ba);
            if (term.nullsFirst) {
                ordered += *term.nullsFirst ? " nulls first"_ba : " nulls last"_ba;
            }
            terms.append(ordered);
        }
        sql += " order by "_ba + terms.join(", ");
    }
    sql += " limit "_ba + statement.bind(QString::number(range.limit)) + " offset "_ba +
           statement.bind(QString::number(range.offset));
    // A row each: one text of a whole page costs the database several times more to hand over.
    statement.sql = "select row_to_json(_j)::text from ("_ba + sql + ") _j"_ba;
    return read;
}

SqlStatement RestSql::insert(const RestQuery &query, const QStringList &columns, const QByteArray &rows,
                             OnConflict onConflict, bool returnRows) const
{
    SqlStatement statement;
    const QByteArray source = statement.bind(QString::fromUtf8(rows));
    const QByteArray names = columns.isEmpty() ? QByteArray() : "("_ba + columnList(columns, {}) + ")"_ba;
    // With no columns, as for [{}], both lists are empty and each element becomes a row of
    // defaults. A listed column that an element lacks is inserted as null, not as its default.
    QByteArray sql = "insert into "_ba + tableName() + " as _t "_ba + names + " select "_ba + columnList(columns, {}) +
                     " from json_populate_recordset(null::"_ba + tableName() + ", "_ba + source + "::json)"_ba;
    if (onConflict != OnConflict::fail) {
        const QStringList target = query.onConflict.isEmpty() ? m_table.primaryKey : query.onConflict;
        if (target.isEmpty()) {
            throw RestError{.status = 400,
                            .code = u"42P10"_s,
                            .message = u"there is no unique or exclusion constraint matching the ON CONFLICT target"_s,
                            .details = {},
                            .hint = {}};
        }
        sql += " on conflict ("_ba + columnList(target, {}) + ") do "_ba;
        // An update needs at least one assignment, so a merge without columns does nothing on a
        // conflict.
        if (onConflict == OnConflict::merge && !columns.isEmpty()) {
            QByteArrayList assignments;
            for (const QString &name : columns) {
                assignments.append(column(name) + " = excluded."_ba + column(name));
            }
            sql += "update set "_ba + assignments.join(", ");
        } else {
            sql += "nothing"_ba;
        }
    }
    statement.sql = returned(sql, query, returnRows);
    return statement;
}

SqlStatement RestSql::update(const RestQuery &query, const QStringList &columns, const QByteArray &row,
                             bool returnRows) const
{
    SqlStatement statement;
    const QByteArray source = statement.bind(QString::fromUtf8(row));
    QByteArrayList assignments;
    for (const QString &name : columns) {
        assignments.append(column(name) + " = _p."_ba + column(name));
    }
    // The body becomes one row, _p, joined to each row the filters pick. _p holds null for columns
    // the body lacks, but only the given columns are assigned, so the others keep their values.
    const QByteArray sql = "update "_ba + tableName() + " as _t set "_ba + assignments.join(", ") +
                           " from json_populate_record(null::"_ba + tableName() + ", "_ba + source + "::json) _p"_ba +
                           where(query, statement);
    statement.sql = returned(sql, query, returnRows);
    return statement;
}

SqlStatement RestSql::remove(const RestQuery &query, bool returnRows) const
{
    SqlStatement statement;
    const QByteArray sql = "delete from "_ba + tableName() + " as _t"_ba + where(query, statement);
    statement.sql = returned(sql, query, returnRows);
    return statement;
}

QByteArray RestSql::tableName() const
{
    return "public."_ba + quoteIdentifier(m_table.name);
}

QByteArray RestSql::column(const QString &name) const
{
    if (m_table.column(name) == nullptr) {
        throw RestError{.status = 400,
                        .code = u"42703"_s,
                        .message = u"column %1.%2 does not exist"_s.arg(m_table.name, name),
                        .details = {},
                        .hint = {}};
    }
    return quoteIdentifier(name);
}

QByteArray RestSql::columnList(const QStringList &names, const QByteArray &prefix) const
{
    // No names means every column for a read, as in _t.*, but no text at all for an insert, which
    // passes no prefix.
    if (names.isEmpty()) {
        return prefix.isEmpty() ? QByteArray() : prefix + '*';
    }
    QByteArrayList listed;
    for (const QString &name : names) {
        listed.append(prefix + column(name));
    }
    return listed.join(", ");
}

QByteArray RestSql::path(const ColumnPath &columnPath, SqlStatement &statement) const
{
    QByteArray sql = "_t."_ba + column(columnPath.column);
    // column() has already thrown for an unknown name, so this lookup finds the column.
    if (!columnPath.keys.isEmpty() && !m_table.column(columnPath.column)->isJson) {
        throw RestError{.status = 400,
                        .code = u"42883"_s,
                        .message = u"operator does not exist: %1 is not a JSON column"_s.arg(columnPath.column),
                        .details = {},
                        .hint = {}};
    }
    for (qsizetype i = 0; i < columnPath.keys.size(); ++i) {
        const bool asText = columnPath.lastAsText && i == columnPath.keys.size() - 1;
        // The cast settles which operator is meant, since -> and ->> also take an integer index.
        // With nothing bound before, payload->plan->>title becomes payload -> $1::text ->>
        // $2::text.
        sql += (asText ? " ->> "_ba : " -> "_ba) + statement.bind(columnPath.keys[i]) + "::text"_ba;
    }
    return '(' + sql + ')';
}

QByteArray RestSql::where(const RestQuery &query, SqlStatement &statement) const
{
    // Without filters there is no where clause, so an update or delete covers every row the role
    // may change.
    if (query.filters.isEmpty()) {
        return {};
    }
    QByteArrayList conditions;
    for (const RestFilter &filter : query.filters) {
        const QByteArray target = path(filter.path, statement);
        QByteArray condition;
        if (filter.op == FilterOperator::is) {
            condition = target + " is "_ba + filter.value.toLatin1(); // one of four fixed words
        } else if (filter.op == FilterOperator::in) {
            // The list is one parameter whatever its length; an empty one gives {}, which equals
            // no value.
            condition = target + " = any("_ba + statement.bind(arrayLiteral(filter.values)) + ")"_ba;
        } else {
            condition = target + comparison(filter.op) + statement.bind(filter.value);
        }
        // The parentheses put the whole condition under not. A comparison with a null column stays
        // null when negated, so not.eq.5 leaves those rows out.
        conditions.append(filter.negated ? "not ("_ba + condition + ')' : condition);
    }
    return " where "_ba + conditions.join(" and ");
}

QByteArray RestSql::returned(const QByteArray &write, const RestQuery &query, bool returnRows) const
{
    if (!returnRows) {
        return write;
    }
    // Gives one row, the JSON array and the count, as write() reads them. Returning _t.* leaves
    // out an update's _p, whose columns have the same names.
    return "with _rows as ("_ba + write + " returning _t.*) "_ba +
           asJsonRows("select "_ba + columnList(query.select.value_or(QStringList()), "_rows."_ba) + " from _rows"_ba);
}

} // namespace velto::gateway
