/*
 * Splits each text into a key and a whole number, and passes over an item that fails either half
 * without affecting the others.
 */
#include "quiet_prefs.h"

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
    // The sign is still part of the text here. A number past 64 bits clears ok and so counts as no
    // number.
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

OrderedMap<QString, qint64> numberedItems(const QStringList &items, QChar separator)
{
    OrderedMap<QString, qint64> numbers;
    for (const QString &item : items) {
        // With ':' as separator, "a:b:-5" is cut at 3 and gives "a:b" the number -5; ":5" (cut 0)
        // and "5" (cut -1) are skipped.
        const qsizetype cut = item.lastIndexOf(separator);
        if (cut <= 0)
            continue;
        if (const std::optional<qint64> number = wholeNumber(QStringView(item).mid(cut + 1)))
            numbers.insert(item.left(cut), *number);
    }
    return numbers;
}

} // namespace velto
