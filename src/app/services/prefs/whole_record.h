#pragma once

#include "pref_value.h"
#include "preference_store.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace velto {

// Raised while reading a setting kept under several keys (a record) when one key holds a value of
// the wrong kind: the whole setting then falls back (wholeRecord).
class WrongPrefKind
{
};

// One key of a record, read as a T (bool, qint64, double or QString): an absent key is none, or
// the fallback through `read`; a value of another kind raises WrongPrefKind. A field is a small
// value; what it starts holds copies of it.
template <typename T>
class PrefField
{
public:
    explicit PrefField(QString name, T fallback = T{}) : m_name(std::move(name)), m_fallback(std::move(fallback)) {}

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] QCoro::Task<std::optional<T>> present(const PreferenceStore &store) const;
    [[nodiscard]] QCoro::Task<T> read(const PreferenceStore &store) const;
    // Stores `value`, or removes the key for none.
    [[nodiscard]] PrefChange change(const std::optional<T> &value) const;

private:
    QString m_name;
    T m_fallback;
};

extern template class PrefField<bool>;
extern template class PrefField<qint64>;
extern template class PrefField<double>;
extern template class PrefField<QString>;

// Of a record's keys as `after` has them, those that differ from `before`: what a change from one
// to the other writes, leaving the other keys as the store has them, since another instance of
// the program may have changed those.
[[nodiscard]] QList<PrefChange> changedFields(const QList<PrefChange> &before, QList<PrefChange> after);

// The record `reading` gives, or `fallback` when one of its keys holds a value of another kind.
template <typename R>
[[nodiscard]] QCoro::Task<R> wholeRecord(QCoro::Task<R> reading, R fallback)
{
    try {
        co_return co_await std::move(reading);
    } catch (const WrongPrefKind &) {
    }
    co_return fallback;
}

} // namespace velto
