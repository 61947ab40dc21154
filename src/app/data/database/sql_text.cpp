/*
 * Builds INSERT texts from table and column names. The public variants share one helper, which
 * numbers the placeholders in the order of the columns, so callers have to bind their values in
 * that same order.
 */
#include "sql_text.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::SqlText {

namespace {

// Numbered from 1, as SQLite counts parameters: 3 gives ?1, ?2, ?3.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 1; i <= count; ++i)
        marks.append(u"?%1"_s.arg(i));
    return marks.join(u", "_s);
}

QString insert(const QString &verb, const QString &table, const QStringList &columns)
{
    return u"%1 INTO %2 (%3) VALUES (%4)"_s.arg(verb, quoted(table), columnList(columns), placeholders(columns.size()));
}

} // namespace

QString quoted(QStringView identifier)
{
    return u"\"%1\""_s.arg(identifier);
}

QString columnList(const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names.append(quoted(column));
    return names.join(u", "_s);
}

// "excluded" is SQLite's name for the row that could not be inserted. `key` must be a primary key
// or unique column, or SQLite rejects the ON CONFLICT clause.
QString insertOrUpdate(const QString &table, const QStringList &columns, const QString &key)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments.append(u"%1 = excluded.%1"_s.arg(quoted(column)));
    return u"%1 ON CONFLICT (%2) DO UPDATE SET %3"_s.arg(insert(u"INSERT"_s, table, columns), quoted(key),
                                                         assignments.join(u", "_s));
}

QString insertOrReplace(const QString &table, const QStringList &columns)
{
    return insert(u"INSERT OR REPLACE"_s, table, columns);
}

QString insertOrIgnore(const QString &table, const QStringList &columns)
{
    return insert(u"INSERT OR IGNORE"_s, table, columns);
}

} // namespace velto::SqlText
