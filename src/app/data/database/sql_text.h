#pragma once

#include <QString>
#include <QStringList>

namespace velto::SqlText {

// Statement texts built from our own table and column names; values always go in as ?1, ?2, ….

// "name", with the identifier in double quotation marks.
[[nodiscard]] QString quoted(QStringView identifier);
// "a", "b", "c"
[[nodiscard]] QString columnList(const QStringList &columns);
// INSERT of every column; on a conflict of `key`, every column is set to the new values instead.
[[nodiscard]] QString insertOrUpdate(const QString &table, const QStringList &columns, const QString &key);
// INSERT OR REPLACE of every column.
[[nodiscard]] QString insertOrReplace(const QString &table, const QStringList &columns);
// INSERT OR IGNORE of every column: a row whose key is taken stays as it is.
[[nodiscard]] QString insertOrIgnore(const QString &table, const QStringList &columns);

} // namespace velto::SqlText
