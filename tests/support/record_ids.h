#pragma once

#include <QList>
#include <QStringList>

namespace velto::test {

// The ids of records matched by id, in list order.
template <typename T>
[[nodiscard]] QStringList idsOf(const QList<T> &records)
{
    QStringList ids;
    ids.reserve(records.size());
    for (const T &record : records)
        ids.append(record.id);
    return ids;
}

} // namespace velto::test
