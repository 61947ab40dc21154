#pragma once

#include "base/ordered_map.h"

#include <QChar>
#include <QString>
#include <QStringList>

// How the settings kept as lists of numbered texts are read (see PrefNumbersKey).
namespace velto {

// Items of the form "<key><separator><number>", the number in decimal digits with an optional
// sign. Each item is cut at its last separator, so a key may hold the separator itself; an item
// without a key before it, or without a number after it, is skipped on its own. A later item for
// the same key replaces an earlier one.
[[nodiscard]] OrderedMap<QString, qint64> numberedItems(const QStringList &items, QChar separator);

} // namespace velto
