#include "overlay_prefs.h"

#include "quiet_prefs.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString SharedOverlayPrefs::visibleKey(const QString &userId)
{
    return u"overlay_visible_friends_"_s + userId;
}

QCoro::Task<OrderedSet<QString>> SharedOverlayPrefs::loadVisible(QString userId)
{
    return storedSet(visibleKey(userId));
}

QCoro::Task<> SharedOverlayPrefs::saveVisible(QString userId, OrderedSet<QString> friendIds)
{
    return PrefKey<QStringList>(visibleKey(userId)).save(friendIds.values());
}

QCoro::Task<bool> SharedOverlayPrefs::introSeen()
{
    return introSeenKey.load();
}

QCoro::Task<> SharedOverlayPrefs::setIntroSeen()
{
    return introSeenKey.save(true);
}

} // namespace velto
