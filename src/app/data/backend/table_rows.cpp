#include "table_rows.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

QString filterText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) < 9.0e15)
            return QString::number(value.toInteger());
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}

TableRows::TableRows(const std::optional<RowOrder> &order, const QStringList &keyColumns,
                     std::optional<EqFilter> filter)
    : m_keyCount(keyColumns.size()), m_filter(std::move(filter))
{
    // Without a key, rows could tie and a change could not tell its row.
    Q_ASSERT(!keyColumns.isEmpty());
    if (order)
        m_order.append(*order);
    for (const QString &column : keyColumns)
        m_order.append(RowOrder{.column = column, .ascending = true});
}

bool TableRows::reset(const QJsonArray &read)
{
    QList<QJsonObject> rows;
    QList<SortKey> sortKeys;
    QHash<RowKey, SortKey> index;
    rows.reserve(read.size());
    sortKeys.reserve(read.size());
    index.reserve(read.size());
    bool ordered = true;
    for (const QJsonValue &value : read) {
        if (!value.isObject())
            return false;
        QJsonObject row = value.toObject();
        std::optional<RowKeys> keys = keysOf(row);
        if (!keys)
            return false;
        if (!sortKeys.isEmpty() && !before(sortKeys.last(), keys->sortKey))
            ordered = false;
        index.insert(std::move(keys->key), keys->sortKey);
        rows.append(std::move(row));
        sortKeys.append(std::move(keys->sortKey));
    }
    m_rows = std::move(rows);
    m_sortKeys = std::move(sortKeys);
    m_index = std::move(index);
    if (!ordered || m_index.size() != m_rows.size())
        reorder();
    return true;
}

void TableRows::reorder()
{
    QHash<RowKey, qsizetype> lastRead;
    for (qsizetype place = 0; place < m_rows.size(); ++place)
        lastRead.insert(keysOf(m_rows[place])->key, place);
    // Rows with different keys never rank alike, so the order is the same whatever the hash's.
    QList<qsizetype> kept = lastRead.values();
    std::sort(kept.begin(), kept.end(),
              [this](qsizetype a, qsizetype b) { return before(m_sortKeys[a], m_sortKeys[b]); });
    QList<QJsonObject> rows;
    QList<SortKey> sortKeys;
    rows.reserve(kept.size());
    sortKeys.reserve(kept.size());
    for (const qsizetype place : std::as_const(kept)) {
        rows.append(m_rows[place]);
        sortKeys.append(m_sortKeys[place]);
    }
    m_rows = std::move(rows);
    m_sortKeys = std::move(sortKeys);
}

bool TableRows::apply(const PostgresChange &change)
{
    const bool removal = change.type == "DELETE"_L1;
    const std::optional<RowKeys> keys = keysOf(removal ? change.oldRecord : change.record);
    if (!keys)
        return false;
    const RowKey &key = keys->key;
    std::optional<qsizetype> existing;
    if (const auto found = m_index.constFind(key); found != m_index.cend()) {
        existing = placeOf(*found);
        Q_ASSERT(*existing < m_sortKeys.size() && compare(m_sortKeys[*existing], *found) == 0);
    }
    const bool passes = !m_filter || filterText(change.record.value(m_filter->column)) == m_filter->value;
    if (removal || !passes) {
        if (existing) {
            removeAt(*existing);
            m_index.remove(key);
        }
        return true;
    }
    const SortKey &sortKey = keys->sortKey;
    if (existing && fitsAt(*existing, sortKey)) {
        m_rows[*existing] = change.record;
        m_sortKeys[*existing] = sortKey;
    } else {
        if (existing)
            removeAt(*existing);
        insert(change.record, sortKey);
    }
    m_index.insert(key, sortKey);
    return true;
}

void TableRows::clear()
{
    m_rows.clear();
    m_sortKeys.clear();
    m_index.clear();
}

std::optional<TableRows::RowKeys> TableRows::keysOf(const QJsonObject &row) const
{
    RowKeys keys;
    keys.sortKey.reserve(m_order.size());
    keys.key.reserve(m_keyCount);
    const qsizetype firstKeyColumn = m_order.size() - m_keyCount;
    for (qsizetype column = 0; column < m_order.size(); ++column) {
        const QJsonValue value = row.value(m_order[column].column);
        const SortValue &sortValue = keys.sortKey.emplace_back(value);
        if (column < firstKeyColumn)
            continue;
        if (sortValue.isNull())
            return std::nullopt;
        // A text shares the sort value's copy.
        keys.key.append(value.isString() ? sortValue.text() : filterText(value));
    }
    return keys;
}

int TableRows::compare(const SortKey &a, const SortKey &b) const
{
    for (qsizetype column = 0; column < m_order.size(); ++column) {
        const int result = SortValue::compare(a[column], b[column]);
        // Descending turns the nulls first too, as the database does.
        if (result != 0)
            return m_order[column].ascending ? result : -result;
    }
    return 0;
}

qsizetype TableRows::placeOf(const SortKey &sortKey) const
{
    return std::lower_bound(m_sortKeys.cbegin(), m_sortKeys.cend(), sortKey,
                            [this](const SortKey &a, const SortKey &b) { return before(a, b); }) -
           m_sortKeys.cbegin();
}

bool TableRows::fitsAt(qsizetype position, const SortKey &sortKey) const
{
    const bool afterPrevious = position == 0 || before(m_sortKeys[position - 1], sortKey);
    const bool beforeNext = position + 1 == m_sortKeys.size() || before(sortKey, m_sortKeys[position + 1]);
    return afterPrevious && beforeNext;
}

void TableRows::insert(const QJsonObject &row, const SortKey &sortKey)
{
    const qsizetype position = placeOf(sortKey);
    m_rows.insert(position, row);
    m_sortKeys.insert(position, sortKey);
}

void TableRows::removeAt(qsizetype position)
{
    m_rows.removeAt(position);
    m_sortKeys.removeAt(position);
}

} // namespace velto::backend
