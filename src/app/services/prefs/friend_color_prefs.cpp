#include "friend_color_prefs.h"

#include "models/friend.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QColor friendColorIn(const FriendColors &colors, const QString &userId)
{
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
    FriendColors colors;
    for (const auto &[friendId, number] : co_await std::move(loading))
        colors.insert(friendId, static_cast<QRgb>(number));
    co_return colors;
}

QCoro::Task<> SharedFriendColorPrefs::save(QString userId, FriendColors colors)
{
    OrderedMap<QString, qint64> numbers;
    for (const auto &[friendId, argb] : colors)
        numbers.insert(friendId, argb);
    return key(userId).save(numbers);
}

} // namespace velto
