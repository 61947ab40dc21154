#pragma once

#include "sql_value.h"
#include "statement.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace velto {

// Where a row of a watched table stands: its values of the order columns, then its rowid, which
// ranks rows that tie on them; and its key, to find a row that REPLACE gave a new rowid.
struct RowPlace {
    QList<SqlValue> order;
    qint64 rowid = 0;
    SqlValue key;
    // qHash(key), worked out once when the row is read.
    std::size_t keyHash = 0;
};
using RowPlaces = std::vector<RowPlace>;

[[nodiscard]] bool placedBefore(const RowPlace &a, const RowPlace &b);

// One list entry of a merge: a row kept from the last list, or a row read again.
struct RowPick {
    bool fresh = false;
    qsizetype index = 0;
};

// Makes `kept` the list the picks describe, moving the kept entries within it and the fresh ones
// out of `fresh`. Only entries from the first change on move.
template <typename List>
void placePicks(List &kept, List &fresh, const std::vector<RowPick> &picks)
{
    const auto at = [](List & list, qsizetype index) -> auto &
    {
        return list[static_cast<typename List::size_type>(index)];
    };
    // The kept entries close up over the dropped ones, then spread out to their places from the
    // back, where the fresh ones fill the gaps.
    qsizetype stay = 0;
    for (const RowPick &pick : picks) {
        if (pick.fresh)
            continue;
        if (pick.index != stay)
            at(kept, stay) = std::move(at(kept, pick.index));
        ++stay;
    }
    const auto size = static_cast<qsizetype>(picks.size());
    kept.resize(static_cast<typename List::size_type>(size));
    for (qsizetype to = size - 1, from = stay - 1; to > from; --to) {
        const RowPick &pick = picks[static_cast<std::size_t>(to)];
        at(kept, to) = std::move(pick.fresh ? at(fresh, pick.index) : at(kept, from--));
    }
}

// All rows of one table, in ascending order of some of its columns (BINARY collation), watched so
// that a change reads again only the rows it changed. The converter reads `columns` by their
// positions; the columns for placing rows follow them.
struct WatchedTable {
    QString table;
    QStringList columns;
    QStringList orderBy;
    // The table's primary key; it has no other unique columns.
    QString key;

    // Every row.
    [[nodiscard]] QString selectAll() const;
    // The rows whose rowids ?1 lists as a JSON array.
    [[nodiscard]] QString selectRows() const;
    [[nodiscard]] RowPlace placeOf(const Row &row) const;

    // The rows of the list after a change of the `asked` rows, whose present rows are `fresh`: the
    // kept rows of `kept` and all of `fresh`, in order. Both come in order.
    [[nodiscard]] static std::vector<RowPick> merge(const RowPlaces &kept, const QSet<qint64> &asked,
                                                    const RowPlaces &fresh);
    [[nodiscard]] static bool inOrder(const RowPlaces &places);
};

} // namespace velto
