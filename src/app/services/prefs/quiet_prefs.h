#pragma once

#include "base/ordered_map.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

// Reads and writes of the preference store for settings that never fail: a read of a key that
// is absent, holds another type or cannot be read gives the fallback, and a write that fails is
// dropped, since it only means the next start loads the older value.
namespace velto {

[[nodiscard]] QCoro::Task<QStringList> storedList(QString key);
// The list as a set: repeats collapse, each keeping its first place.
[[nodiscard]] QCoro::Task<OrderedSet<QString>> storedSet(QString key);
[[nodiscard]] QCoro::Task<bool> storedFlag(QString key, bool fallback);

[[nodiscard]] QCoro::Task<> storeList(QString key, QStringList items);
[[nodiscard]] QCoro::Task<> storeFlag(QString key, bool value);

// Items of the form "<key><separator><number>", the number in decimal digits with an optional
// sign. Each item is cut at its last separator, so a key may hold the separator itself; an item
// without a key before it, or without a number after it, is skipped on its own. A later item for
// the same key replaces an earlier one.
[[nodiscard]] OrderedMap<QString, qint64> numberedItems(const QStringList &items, QChar separator);

} // namespace velto
