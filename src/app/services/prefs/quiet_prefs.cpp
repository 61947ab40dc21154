#include "quiet_prefs.h"

#include "preference_store.h"

#include <algorithm>
#include <optional>

namespace velto {

namespace {

// QString::toLongLong alone would also take blanks around the digits.
std::optional<qint64> wholeNumber(QStringView text)
{
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QCoro::Task<QStringList> storedList(QString key)
{
    co_return (co_await PreferenceStore().getStringList(key)).valueOr({});
}

QCoro::Task<OrderedSet<QString>> storedSet(QString key)
{
    OrderedSet<QString> set;
    for (const QString &item : co_await storedList(std::move(key)))
        set.insert(item);
    co_return set;
}

QCoro::Task<bool> storedFlag(QString key, bool fallback)
{
    co_return (co_await PreferenceStore().getBool(key)).valueOr(fallback);
}

QCoro::Task<> storeList(QString key, QStringList items)
{
    (void)co_await PreferenceStore().setStringList(key, items);
}

QCoro::Task<> storeFlag(QString key, bool value)
{
    (void)co_await PreferenceStore().setBool(key, value);
}

OrderedMap<QString, qint64> numberedItems(const QStringList &items, QChar separator)
{
    OrderedMap<QString, qint64> numbers;
    for (const QString &item : items) {
        const qsizetype cut = item.lastIndexOf(separator);
        if (cut <= 0)
            continue;
        if (const std::optional<qint64> number = wholeNumber(QStringView(item).mid(cut + 1)))
            numbers.insert(item.left(cut), *number);
    }
    return numbers;
}

} // namespace velto
