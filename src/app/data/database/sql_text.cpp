#include "sql_text.h"

namespace velto::SqlText {

namespace {

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 1; i <= count; ++i)
        marks.append(QStringLiteral("?%1").arg(i));
    return marks.join(QStringLiteral(", "));
}

QString insert(const QString &verb, const QString &table, const QStringList &columns)
{
    return QStringLiteral("%1 INTO %2 (%3) VALUES (%4)")
        .arg(verb, quoted(table), columnList(columns), placeholders(columns.size()));
}

} // namespace

QString quoted(QStringView identifier)
{
    return QStringLiteral("\"%1\"").arg(identifier);
}

QString columnList(const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names.append(quoted(column));
    return names.join(QStringLiteral(", "));
}

QString insertOrUpdate(const QString &table, const QStringList &columns, const QString &key)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments.append(QStringLiteral("%1 = excluded.%1").arg(quoted(column)));
    return QStringLiteral("%1 ON CONFLICT (%2) DO UPDATE SET %3")
        .arg(insert(QStringLiteral("INSERT"), table, columns), quoted(key), assignments.join(QStringLiteral(", ")));
}

QString insertOrReplace(const QString &table, const QStringList &columns)
{
    return insert(QStringLiteral("INSERT OR REPLACE"), table, columns);
}

} // namespace velto::SqlText
