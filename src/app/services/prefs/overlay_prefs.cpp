#include "overlay_prefs.h"

#include "quiet_prefs.h"

using namespace Qt::StringLiterals;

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
    return storeList(visibleKey(userId), friendIds.values());
}

QCoro::Task<bool> SharedOverlayPrefs::introSeen()
{
    return storedFlag(introSeenKey, false);
}

QCoro::Task<> SharedOverlayPrefs::setIntroSeen()
{
    return storeFlag(introSeenKey, true);
}

} // namespace velto
