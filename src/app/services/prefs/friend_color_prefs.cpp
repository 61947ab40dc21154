/*
 * Keeps friends' colours as a map of numbers per user, converting between colours and the 64-bit
 * numbers the key stores on each load and edit.
 */
#include "friend_color_prefs.h"

#include "models/friend.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The item "f1=4294901760" becomes 0xFFFF0000; a number beyond 32 bits loses its upper bits.
[[nodiscard]] FriendColors colorsOf(const OrderedMap<QString, qint64> &numbers)
{
    FriendColors colors;
    for (const auto &[friendId, number] : numbers)
        colors.insert(friendId, static_cast<QRgb>(number));
    return colors;
}

[[nodiscard]] OrderedMap<QString, qint64> numbersOf(const FriendColors &colors)
{
    OrderedMap<QString, qint64> numbers;
    for (const auto &[friendId, argb] : colors)
        numbers.insert(friendId, argb);
    return numbers;
}

} // namespace

QColor friendColorIn(const FriendColors &colors, const QString &userId)
{
    // Asks for the key itself, since a chosen colour may have the value 0. fromRgba keeps the
    // alpha, which the QColor constructor from a QRgb would drop.
    if (colors.contains(userId))
        return QColor::fromRgba(colors.value(userId));
    return friendColorFor(userId);
}

PrefNumbersKey SharedFriendColorPrefs::key(const QString &userId)
{
    return PrefNumbersKey(u"friend_colors_"_s + userId, u'=');
}

QCoro::Task<FriendColors> SharedFriendColorPrefs::load(QString userId)
{
    QCoro::Task<OrderedMap<QString, qint64>> loading = key(userId).load();
    co_return colorsOf(co_await std::move(loading));
}

QCoro::Task<> SharedFriendColorPrefs::edit(QString userId, CollectionEdit<FriendColors> edit)
{
    // The caller's edit works on colours but the key holds numbers, so the stored map is
    // converted, edited and converted back. The lambda owns the edit because it may run after this
    // call has returned.
    return key(userId).edit([edit = std::move(edit)](const OrderedMap<QString, qint64> &stored) {
        return numbersOf(edit(colorsOf(stored)));
    });
}

} // namespace velto
