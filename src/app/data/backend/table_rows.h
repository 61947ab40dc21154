#pragma once

#include "keyed_rows.h"
#include "realtime_channel.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::backend {

// An equality filter on one column; the value is compared as text.
struct EqFilter {
    QString column;
    QString value;
};

// The matching rows of a table in the order a stream keeps: by the order column when it has
// one, then by the key columns, so that no two rows rank alike and a read can ask the server for
// the very same order. A change finds its row through an index on the key and moves that row
// alone.
class TableRows
{
public:
    // The key columns are the table's primary key, one column at least.
    TableRows(const std::optional<RowOrder> &order, const QStringList &keyColumns, std::optional<EqFilter> filter);

    // The columns the rows are ordered by, the order column first and the key columns last.
    [[nodiscard]] const QList<RowOrder> &order() const { return m_keying.order(); }
    [[nodiscard]] const RowKeying &keying() const { return m_keying; }
    [[nodiscard]] const QList<QJsonObject> &rows() const { return m_rows; }
    // Grows with every reset, clear and change that alters the rows; a change that leaves them as
    // they are (a row reported again as it is held, the delete of a row not held) keeps it.
    [[nodiscard]] quint64 revision() const { return m_revision; }

    // Takes a read's rows as they came, for they come in this order; they are sorted here only
    // when they do not (a server whose collation orders texts otherwise). A key read twice keeps
    // its later row. False, with the rows untouched, when a row is no object or lacks a key
    // column.
    [[nodiscard]] bool reset(KeyedRead read);
    [[nodiscard]] bool reset(const QJsonArray &read);
    // Merges one reported change, matching rows by the key columns. A row that no longer passes
    // the filter leaves the list. False, with the rows untouched, when the change lacks a key
    // column.
    [[nodiscard]] bool apply(const PostgresChange &change);
    void clear();

private:
    // Where a row with this sort key belongs: the place of that very row when it is there.
    [[nodiscard]] qsizetype placeOf(const SortKey &sortKey) const;
    [[nodiscard]] bool fitsAt(qsizetype position, const SortKey &sortKey) const;
    void insert(const QJsonObject &row, const SortKey &sortKey);
    void removeAt(qsizetype position);
    // Sorts and drops the earlier of rows read twice, for a read that did not come in order.
    void reorder();

    RowKeying m_keying;
    std::optional<EqFilter> m_filter;
    QList<QJsonObject> m_rows;
    QList<SortKey> m_sortKeys; // of m_rows, place by place
    // Every row's sort key by its key, so that a change that carries only the key finds its
    // row's place by binary search.
    QHash<RowKey, SortKey> m_index;
    quint64 m_revision = 0;
};

} // namespace velto::backend
