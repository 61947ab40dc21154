#include "watched_table.h"

#include "sql_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

QString select(const WatchedTable &table, const QString &where)
{
    QStringList columns = table.columns + table.orderBy;
    columns << table.key << u"rowid"_s;
    QStringList order = table.orderBy;
    order << u"rowid"_s;
    return u"SELECT %1 FROM %2%3 ORDER BY %4"_s.arg(SqlText::columnList(columns), SqlText::quoted(table.table), where,
                                                    SqlText::columnList(order));
}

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
    place.rowid = row.integer(column);
    return place;
}

std::vector<RowPick> WatchedTable::merge(const QList<RowPlace> &kept, const QSet<qint64> &asked,
                                         const QList<RowPlace> &fresh)
{
    std::vector<SqlValue> freshKeys;
    freshKeys.reserve(fresh.size());
    for (const RowPlace &place : fresh)
        freshKeys.push_back(place.key);
    std::ranges::sort(freshKeys);
    const auto stays = [&](const RowPlace &place) {
        return !asked.contains(place.rowid) && !std::ranges::binary_search(freshKeys, place.key);
    };

    std::vector<RowPick> picks;
    picks.reserve(kept.size() + fresh.size());
    qsizetype next = 0;
    for (qsizetype index = 0; index < kept.size(); ++index) {
        if (!stays(kept[index]))
            continue;
        for (; next < fresh.size() && placedBefore(fresh[next], kept[index]); ++next)
            picks.push_back(RowPick{.fresh = true, .index = next});
        picks.push_back(RowPick{.fresh = false, .index = index});
    }
    for (; next < fresh.size(); ++next)
        picks.push_back(RowPick{.fresh = true, .index = next});
    return picks;
}

bool WatchedTable::inOrder(const QList<RowPlace> &places)
{
    return std::ranges::adjacent_find(
               places, [](const RowPlace &a, const RowPlace &b) { return !placedBefore(a, b); }) == places.end();
}

} // namespace velto
