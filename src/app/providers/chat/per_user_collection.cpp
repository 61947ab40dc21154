/*
 * Adds the current entries one by one to a by-value copy of the stored collection and returns that
 * copy, so no stored key is dropped by the merge.
 */
#include "per_user_collection.h"

namespace velto {

OrderedSet<QString> mergedWithStored(OrderedSet<QString> stored, const OrderedSet<QString> &current)
{
    for (const QString &id : current)
        stored.insert(id);
    return stored;
}

OrderedMap<QString, qint64> mergedWithStored(OrderedMap<QString, qint64> stored,
                                             const OrderedMap<QString, qint64> &current)
{
    for (const auto &[roomId, hiddenAt] : current)
        stored.insert(roomId, hiddenAt);
    return stored;
}

} // namespace velto
