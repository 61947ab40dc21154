/*
 * Turns typed settings into calls on the preference store. Loads pass through a coroutine that
 * reads the stored value and puts the fallback in for an absent or wrongly typed one; the set and
 * number keys load their list that way and convert it afterwards. Their edits take another path:
 * the conversion is wrapped into a list edit that the store runs on the stored list, so reading
 * and writing are one step there.
 */
#include "pref_key.h"

#include "preference_store.h"
#include "quiet_prefs.h"

namespace velto {

namespace {

// The store's typed reads and writes, chosen by the setting's type.
[[nodiscard]] QCoro::Task<PrefValue<bool>> read(const PreferenceStore &store, const QString &key, bool)
{
    return store.getBool(key);
}
[[nodiscard]] QCoro::Task<PrefValue<QString>> read(const PreferenceStore &store, const QString &key, const QString &)
{
    return store.getString(key);
}
[[nodiscard]] QCoro::Task<PrefValue<QStringList>> read(const PreferenceStore &store, const QString &key,
                                                       const QStringList &)
{
    return store.getStringList(key);
}
[[nodiscard]] QCoro::Task<bool> write(const PreferenceStore &store, const QString &key, bool value)
{
    return store.setBool(key, value);
}
[[nodiscard]] QCoro::Task<bool> write(const PreferenceStore &store, const QString &key, const QString &value)
{
    return store.setString(key, value);
}
[[nodiscard]] QCoro::Task<bool> write(const PreferenceStore &store, const QString &key, const QStringList &value)
{
    return store.setStringList(key, value);
}

// Coroutines of their own, with their own copies: a key may be a temporary gone before they end.
template <typename T>
[[nodiscard]] QCoro::Task<T> loaded(QString key, T fallback)
{
    const PreferenceStore store;
    const PrefValue<T> stored = co_await read(store, key, fallback);
    co_return stored.valueOr(std::move(fallback));
}

template <typename T>
[[nodiscard]] QCoro::Task<> saved(QString key, T value)
{
    const PreferenceStore store;
    (void)co_await write(store, key, value);
}

// A coroutine of its own, holding its store and edit until the queue has run it.
[[nodiscard]] QCoro::Task<> edited(QString key, std::function<QStringList(QStringList)> edit)
{
    const PreferenceStore store;
    (void)co_await store.editStringList(key, std::move(edit));
}

[[nodiscard]] OrderedSet<QString> setOf(const QStringList &items)
{
    OrderedSet<QString> set;
    for (const QString &item : items)
        set.insert(item);
    return set;
}

// Takes the task by value, so the coroutine itself keeps it alive while it waits for the list.
[[nodiscard]] QCoro::Task<OrderedSet<QString>> setOf(QCoro::Task<QStringList> loading)
{
    co_return setOf(co_await std::move(loading));
}

[[nodiscard]] QCoro::Task<OrderedMap<QString, qint64>> numbersOf(QCoro::Task<QStringList> loading, QChar separator)
{
    co_return numberedItems(co_await std::move(loading), separator);
}

// With '=' as separator, "ab" mapped to 7 becomes "ab=7"; an empty map gives an empty list, not a
// removed key.
[[nodiscard]] QStringList itemsOf(const OrderedMap<QString, qint64> &numbers, QChar separator)
{
    QStringList items;
    items.reserve(numbers.size());
    for (const auto &[text, number] : numbers)
        items.append(text + separator + QString::number(number));
    return items;
}

} // namespace

template <typename T>
QCoro::Task<T> PrefKey<T>::load() const
{
    return loaded(m_name, m_fallback);
}

template <typename T>
QCoro::Task<> PrefKey<T>::save(T value) const
{
    return saved(m_name, std::move(value));
}

// The member templates are defined in this file alone, so each type promised by the header's
// extern declarations is instantiated here. Another type needs a line here as well as its own read
// and write overloads.
template class PrefKey<bool>;
template class PrefKey<QString>;
template class PrefKey<QStringList>;

QCoro::Task<OrderedSet<QString>> PrefSetKey::load() const
{
    return setOf(m_list.load());
}

QCoro::Task<> PrefSetKey::edit(CollectionEdit<OrderedSet<QString>> edit) const
{
    // Runs later, on the list as stored then: with a, b, a stored, the edit is given the set a, b,
    // and its result replaces the whole list.
    return edited(name(), [edit = std::move(edit)](const QStringList &stored) { return edit(setOf(stored)).values(); });
}

QCoro::Task<OrderedMap<QString, qint64>> PrefNumbersKey::load() const
{
    return numbersOf(m_list.load(), m_separator);
}

QCoro::Task<> PrefNumbersKey::edit(CollectionEdit<OrderedMap<QString, qint64>> edit) const
{
    return edited(name(), [edit = std::move(edit), separator = m_separator](const QStringList &stored) {
        return itemsOf(edit(numberedItems(stored, separator)), separator);
    });
}

} // namespace velto
