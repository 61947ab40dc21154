#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace velto {

// What writes changed, table by table: the rowids of the changed rows, or the whole table where
// they cannot be told or are too many to be worth reading one by one.
class TableChanges
{
public:
    // Beyond this many rows of one table, reading the table again is no dearer than the rows.
    static constexpr qsizetype kMostRows = 1000;

    void addRow(const QString &table, qint64 rowid);
    void addTable(const QString &table);
    void merge(const TableChanges &other);
    void clear() { m_tables.clear(); }

    [[nodiscard]] bool isEmpty() const { return m_tables.empty(); }
    [[nodiscard]] bool contains(const QString &table) const { return find(table) != nullptr; }
    // The changed tables in the order they first changed.
    [[nodiscard]] QStringList tables() const;
    // Whether only the rows rowsOf() names changed in `table`.
    [[nodiscard]] bool rowsKnown(const QString &table) const;
    // The changed rows of `table`; empty when the whole table changed or it did not change.
    [[nodiscard]] QSet<qint64> rowsOf(const QString &table) const;

private:
    struct Changed {
        QString table;
        QSet<qint64> rows;
        bool whole = false;
    };

    [[nodiscard]] const Changed *find(const QString &table) const;
    // The table's entry, added when it has none.
    Changed &entry(const QString &table);

    std::vector<Changed> m_tables;
};

} // namespace velto
