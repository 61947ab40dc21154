/*
 * Reads and writes the single keys of a setting that is spread over several. A read tells an
 * absent key from one of the wrong kind: the first gives none or the fallback, the second throws,
 * which wholeRecord turns into a fallback for the entire setting. Writes are built as change lists
 * and cut down to what differs.
 */
#include "whole_record.h"

namespace velto {

namespace {

// The store's typed reads, chosen by the field's type.
[[nodiscard]] QCoro::Task<PrefValue<bool>> stored(const PreferenceStore &store, const QString &key, bool)
{
    return store.getBool(key);
}
[[nodiscard]] QCoro::Task<PrefValue<qint64>> stored(const PreferenceStore &store, const QString &key, qint64)
{
    return store.getInt64(key);
}
[[nodiscard]] QCoro::Task<PrefValue<double>> stored(const PreferenceStore &store, const QString &key, double)
{
    return store.getDouble(key);
}
[[nodiscard]] QCoro::Task<PrefValue<QString>> stored(const PreferenceStore &store, const QString &key, const QString &)
{
    return store.getString(key);
}

// A coroutine of its own, with its own copies: a field may be a temporary gone before it ends.
template <typename T>
[[nodiscard]] QCoro::Task<std::optional<T>> presentIn(PreferenceStore store, QString key)
{
    // T{} only picks the overload of stored; its value is not used.
    const PrefValue<T> value = co_await stored(store, key, T{});
    if (value.isWrongType())
        throw WrongPrefKind();
    co_return value.hasValue() ? std::optional<T>(value.value()) : std::nullopt;
}

// The fallback stands in for an absent key only; WrongPrefKind passes through the await to the
// caller.
template <typename T>
[[nodiscard]] QCoro::Task<T> readIn(PreferenceStore store, QString key, T fallback)
{
    QCoro::Task<std::optional<T>> reading = presentIn<T>(std::move(store), std::move(key));
    const std::optional<T> value = co_await std::move(reading);
    co_return value.value_or(std::move(fallback));
}

} // namespace

// Compares key and value together: from a=1, b=2 to a=1, b=3 only b=3 is left. A key missing from
// `after` is not removed; for that, `after` must list it with no value.
QList<PrefChange> changedFields(const QList<PrefChange> &before, QList<PrefChange> after)
{
    after.removeIf([&before](const PrefChange &field) { return before.contains(field); });
    return after;
}

template <typename T>
QCoro::Task<std::optional<T>> PrefField<T>::present(const PreferenceStore &store) const
{
    return presentIn<T>(store, m_name);
}

template <typename T>
QCoro::Task<T> PrefField<T>::read(const PreferenceStore &store) const
{
    return readIn<T>(store, m_name, m_fallback);
}

template <typename T>
PrefChange PrefField<T>::change(const std::optional<T> &value) const
{
    return {m_name, value ? std::optional<PrefEntry>(*value) : std::nullopt};
}

// The member templates are defined in this source file, so a field of another type would not link
// without its own line here and in the header.
template class PrefField<bool>;
template class PrefField<qint64>;
template class PrefField<double>;
template class PrefField<QString>;

} // namespace velto
