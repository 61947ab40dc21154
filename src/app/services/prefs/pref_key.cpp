#include "pref_key.h"

#include "preference_store.h"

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

template class PrefKey<bool>;
template class PrefKey<QString>;
template class PrefKey<QStringList>;

} // namespace velto
