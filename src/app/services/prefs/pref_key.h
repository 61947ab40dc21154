#pragma once

#include "base/ordered_map.h"
#include "collection_edit.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <utility>

namespace velto {

// One setting under one key of the device's preference store, read and written as a T (bool,
// QString or QStringList). It never fails: a key that is absent, holds another type or cannot be
// read loads as the fallback, and a write that fails is dropped, since it only means that the next
// start loads the older value. A key is a small value; what it starts holds copies of it.
template <typename T>
class PrefKey
{
public:
    explicit PrefKey(QString name, T fallback = T{}) : m_name(std::move(name)), m_fallback(std::move(fallback)) {}

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] QCoro::Task<T> load() const;
    [[nodiscard]] QCoro::Task<> save(T value) const;

private:
    QString m_name;
    T m_fallback;
};

extern template class PrefKey<bool>;
extern template class PrefKey<QString>;
extern template class PrefKey<QStringList>;

// A set of texts kept as a list under one key: repeats collapse, each keeping its first place, and
// the fallback is the empty set. It never fails, as PrefKey. A change is made to the set the file
// holds at that moment, never by writing the whole of one read earlier.
class PrefSetKey
{
public:
    explicit PrefSetKey(QString name) : m_list(std::move(name)) {}

    [[nodiscard]] const QString &name() const { return m_list.name(); }
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> load() const;
    // Stores what `edit` makes of the stored set.
    [[nodiscard]] QCoro::Task<> edit(CollectionEdit<OrderedSet<QString>> edit) const;

private:
    PrefKey<QStringList> m_list;
};

// Texts with a whole number each, kept as a list of items "<text><separator><number>" under one key
// (see numberedItems for how they are read); the fallback is the empty map. It never fails, as
// PrefKey, and is changed as PrefSetKey is.
class PrefNumbersKey
{
public:
    PrefNumbersKey(QString name, QChar separator) : m_list(std::move(name)), m_separator(separator) {}

    [[nodiscard]] const QString &name() const { return m_list.name(); }
    [[nodiscard]] QCoro::Task<OrderedMap<QString, qint64>> load() const;
    // Stores what `edit` makes of the stored map; items that do not read are dropped.
    [[nodiscard]] QCoro::Task<> edit(CollectionEdit<OrderedMap<QString, qint64>> edit) const;

private:
    PrefKey<QStringList> m_list;
    QChar m_separator;
};

} // namespace velto
