/*
 * Gives table rows comparable keys and gathers them page by page. RowKeying derives from each row
 * a sort key over all order columns and a text key over the key columns alone. KeyedRead takes the
 * resulting pages, keeps rows and sort keys in step, and notes whether the order held and whether
 * a row could not be keyed. restart() comes before a new read, since take() adds to what is there.
 */
#include "keyed_rows.h"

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
        // Below 9.0e15 a double holds whole numbers exactly, so 42.0 becomes 42. Others get 17
        // significant digits, enough to read the same double back.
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

RowKeying::RowKeying(const std::optional<RowOrder> &order, const QStringList &keyColumns)
    : m_keyCount(keyColumns.size())
{
    // Without a key, rows could tie and a change could not tell its row.
    Q_ASSERT(!keyColumns.isEmpty());
    // An order column that is also a key column is listed twice; the second comparison ties and
    // changes nothing.
    if (order)
        m_order.append(*order);
    for (const QString &column : keyColumns)
        m_order.append(RowOrder{.column = column, .ascending = true});
    for (const RowOrder &column : std::as_const(m_order))
        m_columnNames.append(column.column.toLatin1());
}

std::optional<RowKeys> RowKeying::keysOf(const QJsonObject &row) const
{
    RowKeys keys;
    keys.sortKey.reserve(m_order.size());
    keys.key.reserve(m_keyCount);
    // With one order column and one key column this is 2 - 1 = 1: column 0 only sorts, column 1
    // both sorts and identifies. A null is therefore accepted in the first and refused in the
    // second.
    const qsizetype firstKeyColumn = m_order.size() - m_keyCount;
    for (qsizetype column = 0; column < m_order.size(); ++column) {
        const QJsonValue value = row.value(QLatin1StringView(m_columnNames[column]));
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

KeyedPage RowKeying::keyed(const QJsonArray &page) const
{
    KeyedPage keyed;
    keyed.rows.reserve(page.size());
    keyed.sortKeys.reserve(page.size());
    keyed.keys.reserve(page.size());
    for (const QJsonValue &value : page) {
        QJsonObject row = value.toObject();
        std::optional<RowKeys> keys = value.isObject() ? keysOf(row) : std::nullopt;
        // Checked before anything is appended, so the three lists stay equally long.
        if (!keys) {
            keyed.whole = false;
            break;
        }
        keyed.rows.append(std::move(row));
        keyed.sortKeys.append(std::move(keys->sortKey));
        keyed.keys.append(std::move(keys->key));
    }
    return keyed;
}

int RowKeying::compare(const SortKey &a, const SortKey &b) const
{
    for (qsizetype column = 0; column < m_order.size(); ++column) {
        const int result = SortValue::compare(a[column], b[column]);
        // Descending turns the nulls first too, as the database does.
        if (result != 0)
            return m_order[column].ascending ? result : -result;
    }
    return 0;
}

void KeyedRead::restart(std::optional<qint64> total)
{
    m_rows.clear();
    m_sortKeys.clear();
    m_index.clear();
    m_lastKey.clear();
    m_ordered = true;
    m_whole = true;
    if (!total)
        return;
    m_rows.reserve(*total);
    m_sortKeys.reserve(*total);
    m_index.reserve(*total);
}

void KeyedRead::take(KeyedPage page, qsizetype from)
{
    m_whole = m_whole && page.whole;
    for (qsizetype place = from; place < page.rows.size(); ++place) {
        SortKey &sortKey = page.sortKeys[place];
        // Each row must rank strictly after the one before it, so a repeated row also clears the
        // flag.
        if (!m_sortKeys.isEmpty() && !m_keying.before(m_sortKeys.last(), sortKey))
            m_ordered = false;
        m_index.insert(page.keys[place], sortKey);
        m_rows.append(std::move(page.rows[place]));
        m_sortKeys.append(std::move(sortKey));
    }
    // A page with nothing new leaves the last key as it was.
    if (from < page.keys.size())
        m_lastKey = std::move(page.keys.last());
}

qsizetype KeyedRead::placeOfLast(const KeyedPage &page) const
{
    // If the last row taken stands at place 1, the first new one is at 2. After restart() the last
    // key is empty and matches no row, which gives -1.
    return page.keys.indexOf(m_lastKey);
}

} // namespace velto::backend
