#pragma once

#include "pg_connection.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::gateway {

struct ColumnInfo {
    QString name;
    bool isJson = false; // json or jsonb, so that -> and ->> apply
};

struct TableInfo {
    QString name;
    QList<ColumnInfo> columns; // in table order
    QList<QString> primaryKey;

    [[nodiscard]] const ColumnInfo *column(const QString &columnName) const;
};

struct FunctionArgument {
    QString name;
    QString type; // as format_type() writes it
};

struct FunctionInfo {
    QString name;
    QList<FunctionArgument> arguments; // the input arguments, in order
    int requiredCount = 0;             // the leading arguments without a default
    bool returnsSet = false;
    bool returnsVoid = false;
    bool returnsRow = false; // a composite or record result, answered as objects
};

// What PostgREST's schema cache holds for the exposed schema "public": its tables with their
// columns and keys, and its functions with their input arguments. Read once at start; every
// name that reaches SQL is one found here.
class SchemaCache
{
public:
    // Throws PgException when the catalogs cannot be read.
    void load(PgConnection &connection);

    [[nodiscard]] const TableInfo *table(const QString &name) const;
    [[nodiscard]] QList<const FunctionInfo *> functions(const QString &name) const;

private:
    QList<TableInfo> m_tables;
    QList<FunctionInfo> m_functions;
};

// A name as a quoted SQL identifier.
[[nodiscard]] QByteArray quoteIdentifier(const QString &name);

} // namespace velto::gateway
