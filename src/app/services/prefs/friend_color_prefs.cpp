#include "friend_color_prefs.h"

#include "models/friend.h"
#include "pref_key.h"
#include "quiet_prefs.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QColor friendColorIn(const FriendColors &colors, const QString &userId)
{
    if (colors.contains(userId))
        return QColor::fromRgba(colors.value(userId));
    return friendColorFor(userId);
}

QString SharedFriendColorPrefs::key(const QString &userId)
{
    return u"friend_colors_"_s + userId;
}

QCoro::Task<FriendColors> SharedFriendColorPrefs::load(QString userId)
{
    FriendColors colors;
    for (const auto &[friendId, number] : numberedItems(co_await PrefKey<QStringList>(key(userId)).load(), u'='))
        colors.insert(friendId, static_cast<QRgb>(number));
    co_return colors;
}

QCoro::Task<> SharedFriendColorPrefs::save(QString userId, FriendColors colors)
{
    QStringList items;
    items.reserve(colors.size());
    for (const auto &[friendId, argb] : colors)
        items.append(friendId + u'=' + QString::number(argb));
    return PrefKey<QStringList>(key(userId)).save(items);
}

} // namespace velto
