/*
 * Gathers changed rowids per table and gives them up for a whole-table mark when they grow too
 * many. Additions go through entry(), which creates a missing record; queries use find(), which
 * adds nothing. A whole table stays whole until clear().
 */
#include "table_changes.h"

#include <algorithm>

namespace velto {

const TableChanges::Changed *TableChanges::find(const QString &table) const
{
    const auto found = std::ranges::find(m_tables, table, &Changed::table);
    return found == m_tables.end() ? nullptr : &*found;
}

TableChanges::Changed &TableChanges::entry(const QString &table)
{
    const auto found = std::ranges::find(m_tables, table, &Changed::table);
    return found == m_tables.end() ? m_tables.emplace_back(Changed{.table = table}) : *found;
}

void TableChanges::addRow(const QString &table, qint64 rowid)
{
    Changed &changed = entry(table);
    if (changed.whole)
        return;
    // A row changed twice counts once. The 1000th distinct rowid is still kept; the 1001st makes
    // the table whole.
    changed.rows.insert(rowid);
    if (changed.rows.size() > kMostRows)
        addTable(table);
}

void TableChanges::addTable(const QString &table)
{
    Changed &changed = entry(table);
    changed.whole = true;
    changed.rows.clear();
}

void TableChanges::merge(const TableChanges &other)
{
    for (const Changed &changed : other.m_tables) {
        if (changed.whole) {
            addTable(changed.table);
            continue;
        }
        // Added one by one so that the limit holds for the union: 600 rows here and 600 others
        // there make the table whole.
        for (const qint64 rowid : changed.rows)
            addRow(changed.table, rowid);
    }
}

QStringList TableChanges::tables() const
{
    QStringList names;
    for (const Changed &changed : m_tables)
        names.append(changed.table);
    return names;
}

bool TableChanges::rowsKnown(const QString &table) const
{
    const Changed *changed = find(table);
    return changed != nullptr && !changed->whole;
}

QSet<qint64> TableChanges::rowsOf(const QString &table) const
{
    const Changed *changed = find(table);
    return changed == nullptr ? QSet<qint64>() : changed->rows;
}

} // namespace velto
