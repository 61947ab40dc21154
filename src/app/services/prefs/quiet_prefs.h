#pragma once

#include "base/ordered_map.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

// What the settings kept as lists of text share (see PrefKey for how they never fail).
namespace velto {

// The list under `key` as a set: repeats collapse, each keeping its first place.
[[nodiscard]] QCoro::Task<OrderedSet<QString>> storedSet(QString key);

// Items of the form "<key><separator><number>", the number in decimal digits with an optional
// sign. Each item is cut at its last separator, so a key may hold the separator itself; an item
// without a key before it, or without a number after it, is skipped on its own. A later item for
// the same key replaces an earlier one.
[[nodiscard]] OrderedMap<QString, qint64> numberedItems(const QStringList &items, QChar separator);

} // namespace velto
