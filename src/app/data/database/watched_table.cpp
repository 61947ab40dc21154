/*
 * Builds the statements that read a watched table and works out how a list already in memory
 * changes once some of its rows are read again. The SELECT text and placeOf share one column
 * layout, so a row read by either statement yields its place. merge then compares the places of
 * the old list with those of the fresh rows and answers with picks, not rows. Its binary search
 * needs both lists sorted by placedBefore, which inOrder can check.
 */
#include "watched_table.h"

#include "sql_text.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

QString select(const WatchedTable &table, const QString &where)
{
    // placeOf counts on this layout: with 3 columns and 2 order columns, the order values sit at 3
    // and 4, the key at 5 and the rowid at 6.
    QStringList columns = table.columns + table.orderBy;
    columns << table.key << u"rowid"_s;
    QStringList order = table.orderBy;
    // The rowid settles ties just as placedBefore does.
    order << u"rowid"_s;
    return u"SELECT %1 FROM %2%3 ORDER BY %4"_s.arg(SqlText::columnList(columns), SqlText::quoted(table.table), where,
                                                    SqlText::columnList(order));
}

// A quick "certainly not among them" for many lookups in a few numbers; a maybe is checked exactly.
class NumberSieve
{
public:
    void add(std::size_t number) { m_words[word(number)] |= bit(number); }
    [[nodiscard]] bool mayHold(std::size_t number) const { return (m_words[word(number)] & bit(number)) != 0; }

private:
    static constexpr std::size_t kWords = 128;
    // Bits 6 to 12 choose the word and the low six the bit, so 5 and 8197 share a bit and give a
    // false maybe.
    static std::size_t word(std::size_t number) { return (number >> 6) % kWords; }
    static quint64 bit(std::size_t number) { return quint64(1) << (number & 63); }

    std::array<quint64, kWords> m_words{};
};

} // namespace

bool placedBefore(const RowPlace &a, const RowPlace &b)
{
    const auto order =
        std::lexicographical_compare_three_way(a.order.cbegin(), a.order.cend(), b.order.cbegin(), b.order.cend());
    return order != 0 ? order < 0 : a.rowid < b.rowid;
}

QString WatchedTable::selectAll() const
{
    return select(*this, {});
}

QString WatchedTable::selectRows() const
{
    // A rowid that no longer exists yields no row, which merge takes as a removal.
    return select(*this, uR"( WHERE "rowid" IN (SELECT "value" FROM json_each(?1)))"_s);
}

RowPlace WatchedTable::placeOf(const Row &row) const
{
    RowPlace place;
    int column = static_cast<int>(columns.size());
    place.order.reserve(orderBy.size());
    for (qsizetype i = 0; i < orderBy.size(); ++i)
        place.order.append(row.value(column++));
    place.key = row.value(column++);
    // The fixed seed keeps hashes of separate reads comparable; merge would otherwise let an
    // outdated row stay.
    place.keyHash = qHash(place.key, 0);
    place.rowid = row.integer(column);
    return place;
}

// Example: kept rows 1, 2, 3 are ordered by 10, 20, 30, and row 2 is asked for and comes back with
// 35. Its insertion index is 3, so the picks are kept 0, kept 2, fresh 0.
std::vector<RowPick> WatchedTable::merge(const RowPlaces &kept, const QSet<qint64> &asked, const RowPlaces &fresh)
{
    // Most kept rows are none of these: the sieves turn them away without a hash lookup.
    NumberSieve askedSieve;
    for (const qint64 rowid : asked)
        askedSieve.add(static_cast<std::size_t>(rowid));
    NumberSieve keySieve;
    QSet<SqlValue> freshKeys;
    freshKeys.reserve(static_cast<qsizetype>(fresh.size()));
    for (const RowPlace &place : fresh) {
        keySieve.add(place.keyHash);
        freshKeys.insert(place.key);
    }
    const auto stays = [&](const RowPlace &place) {
        if (askedSieve.mayHold(static_cast<std::size_t>(place.rowid)) && asked.contains(place.rowid))
            return false;
        // A row whose key came back under another rowid is outdated, though its own rowid was not
        // asked for.
        return !keySieve.mayHold(place.keyHash) || !freshKeys.contains(place.key);
    };

    // A fresh row goes before the first kept row it is placed before; in order, so are these.
    std::vector<std::size_t> before;
    before.reserve(fresh.size());
    for (const RowPlace &place : fresh) {
        // Indexes count the dropped rows too, matching the loop over kept below.
        const auto found = std::ranges::partition_point(
            kept, [&place](const RowPlace &keptPlace) { return !placedBefore(place, keptPlace); });
        before.push_back(static_cast<std::size_t>(found - kept.begin()));
    }

    std::vector<RowPick> picks;
    picks.reserve(kept.size() + fresh.size());
    std::size_t next = 0;
    const auto pickFreshBefore = [&](std::size_t index) {
        for (; next < fresh.size() && before[next] <= index; ++next)
            picks.push_back(RowPick{.fresh = true, .index = static_cast<qsizetype>(next)});
    };
    for (std::size_t index = 0; index < kept.size(); ++index) {
        pickFreshBefore(index);
        if (stays(kept[index]))
            picks.push_back(RowPick{.fresh = false, .index = static_cast<qsizetype>(index)});
    }
    // Takes the fresh rows that belong after the last kept one, or all of them when kept is empty.
    pickFreshBefore(kept.size());
    return picks;
}

bool WatchedTable::inOrder(const RowPlaces &places)
{
    // Equal neighbours count as out of order; an empty list or a single place is in order.
    return std::ranges::adjacent_find(
               places, [](const RowPlace &a, const RowPlace &b) { return !placedBefore(a, b); }) == places.end();
}

} // namespace velto
