/*
 * Keeps rows and their sort keys in two parallel sorted lists, with a hash from each row's key to
 * its sort key. A whole read replaces all three; a single change then looks its key up in the
 * hash, finds the place by binary search and touches that row alone. The three must change
 * together, or the search would land on the wrong row. Callers compare the revision to learn
 * whether a change altered anything.
 */
#include "table_rows.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

TableRows::TableRows(const std::optional<RowOrder> &order, const QStringList &keyColumns,
                     std::optional<EqFilter> filter)
    : m_keying(order, keyColumns), m_filter(std::move(filter))
{
}

bool TableRows::reset(KeyedRead read)
{
    if (read.spoilt())
        return false;
    m_rows = std::move(read.m_rows);
    m_sortKeys = std::move(read.m_sortKeys);
    m_index = std::move(read.m_index);
    // The index holds one entry per key, so 5 rows with 4 entries mean that a key was read twice.
    if (!read.m_ordered || m_index.size() != m_rows.size())
        reorder();
    ++m_revision;
    return true;
}

bool TableRows::reset(const QJsonArray &read)
{
    KeyedRead keyed(m_keying);
    keyed.restart(read.size());
    keyed.take(m_keying.keyed(read), 0);
    return reset(std::move(keyed));
}

// A later insert overwrites an earlier one: keys A, B, A at places 0, 1, 2 keep places 2 and 1.
// Every row must have its keys, which reset() has checked, and the index stays as it is, so it
// must already hold the later row's sort key.
void TableRows::reorder()
{
    QHash<RowKey, qsizetype> lastRead;
    for (qsizetype place = 0; place < m_rows.size(); ++place)
        lastRead.insert(m_keying.keysOf(m_rows[place])->key, place);
    // Rows with different keys never rank alike, so the order is the same whatever the hash's.
    QList<qsizetype> kept = lastRead.values();
    std::sort(kept.begin(), kept.end(),
              [this](qsizetype a, qsizetype b) { return m_keying.before(m_sortKeys[a], m_sortKeys[b]); });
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
    const std::optional<RowKeys> keys = m_keying.keysOf(removal ? change.oldRecord : change.record);
    if (!keys)
        return false;
    const RowKey &key = keys->key;
    std::optional<qsizetype> existing;
    if (const auto found = m_index.constFind(key); found != m_index.cend()) {
        // Searches with the sort key the row was filed under, not the change's own, which differs
        // once the order column has changed.
        existing = placeOf(*found);
        Q_ASSERT(*existing < m_sortKeys.size() && m_keying.compare(m_sortKeys[*existing], *found) == 0);
    }
    const bool passes = !m_filter || filterText(change.record.value(m_filter->column)) == m_filter->value;
    // With a filter on "open", a held row that turns "closed" is taken out here; one not held
    // leaves the revision alone.
    if (removal || !passes) {
        if (existing) {
            removeAt(*existing);
            m_index.remove(key);
            ++m_revision;
        }
        return true;
    }
    const SortKey &sortKey = keys->sortKey;
    // Among order values 10, 20, 30, the middle row changed to 25 is replaced in place; changed to
    // 35 it is taken out and inserted at the end.
    if (existing && fitsAt(*existing, sortKey)) {
        if (m_rows[*existing] == change.record)
            return true;
        m_rows[*existing] = change.record;
        m_sortKeys[*existing] = sortKey;
    } else {
        if (existing)
            removeAt(*existing);
        insert(change.record, sortKey);
    }
    m_index.insert(key, sortKey);
    ++m_revision;
    return true;
}

void TableRows::clear()
{
    m_rows.clear();
    m_sortKeys.clear();
    m_index.clear();
    ++m_revision;
}

// The first place whose key does not rank before this one: among 10, 20, 30, 25 gives 2 and 40
// gives 3, one past the last row.
qsizetype TableRows::placeOf(const SortKey &sortKey) const
{
    return std::lower_bound(m_sortKeys.cbegin(), m_sortKeys.cend(), sortKey,
                            [this](const SortKey &a, const SortKey &b) { return m_keying.before(a, b); }) -
           m_sortKeys.cbegin();
}

// Compares with the neighbours only, as the row's own old key is about to be replaced.
bool TableRows::fitsAt(qsizetype position, const SortKey &sortKey) const
{
    const bool afterPrevious = position == 0 || m_keying.before(m_sortKeys[position - 1], sortKey);
    const bool beforeNext = position + 1 == m_sortKeys.size() || m_keying.before(sortKey, m_sortKeys[position + 1]);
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
