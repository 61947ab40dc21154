#pragma once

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

} // namespace velto
