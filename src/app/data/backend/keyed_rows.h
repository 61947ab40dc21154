#pragma once

#include "sort_value.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::backend {

// The text a column value has in a filter: texts as they are, whole numbers without a fraction.
[[nodiscard]] QString filterText(const QJsonValue &value);

struct RowOrder {
    QString column;
    bool ascending = true;
};

// A row's values of the order columns, in their order.
using SortKey = QList<SortValue>;
// A row's key columns as filter texts, as the server matches them.
using RowKey = QStringList;

struct RowKeys {
    SortKey sortKey;
    RowKey key;
};

// The rows of one page with each row's keys, worked out as the page arrives. Not whole when a
// row is no object or lacks a key column; the rows after it are left out.
struct KeyedPage {
    QList<QJsonObject> rows;
    QList<SortKey> sortKeys;
    QList<RowKey> keys;
    bool whole = true;

    [[nodiscard]] qsizetype size() const { return rows.size(); }
};

// How a list orders its rows and tells them apart: by the order column when it has one, then by
// the key columns, so that no two rows rank alike. A plain value, so that a read can key its
// pages as they come without the list it reads for.
class RowKeying
{
public:
    // The key columns are the table's primary key, one column at least.
    RowKeying(const std::optional<RowOrder> &order, const QStringList &keyColumns);

    // The columns the rows are ordered by, the order column first and the key columns last.
    [[nodiscard]] const QList<RowOrder> &order() const { return m_order; }
    // Both keys, each column looked up once; none when a key column is missing or null.
    [[nodiscard]] std::optional<RowKeys> keysOf(const QJsonObject &row) const;
    [[nodiscard]] KeyedPage keyed(const QJsonArray &page) const;
    [[nodiscard]] int compare(const SortKey &a, const SortKey &b) const;
    [[nodiscard]] bool before(const SortKey &a, const SortKey &b) const { return compare(a, b) < 0; }

private:
    QList<RowOrder> m_order;
    // The column names in Latin-1, as a parsed row keeps them, so that looking one up compares
    // bytes with bytes.
    QList<QByteArray> m_columnNames;
    qsizetype m_keyCount = 0; // the key columns end m_order
};

// A read's rows with their keys and the index of them, taken page by page in the read's order:
// each page from its first row not taken before.
class KeyedRead
{
public:
    explicit KeyedRead(RowKeying keying) : m_keying(std::move(keying)) {}

    // Starts over, ready for the count of rows when the server told it.
    void restart(std::optional<qint64> total);
    void take(KeyedPage page, qsizetype from);
    // The place in the page of the last row taken, or -1.
    [[nodiscard]] qsizetype placeOfLast(const KeyedPage &page) const;
    // A row could not be keyed: the read can end, for it cannot be used.
    [[nodiscard]] bool spoilt() const { return !m_whole; }

private:
    friend class TableRows;

    RowKeying m_keying;
    QList<QJsonObject> m_rows;
    QList<SortKey> m_sortKeys; // of m_rows, place by place
    QHash<RowKey, SortKey> m_index;
    RowKey m_lastKey;
    bool m_ordered = true;
    bool m_whole = true;
};

} // namespace velto::backend
