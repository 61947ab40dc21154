#include "overlay_prefs.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

PrefSetKey SharedOverlayPrefs::visibleKey(const QString &userId)
{
    return PrefSetKey(u"overlay_visible_friends_"_s + userId);
}

QCoro::Task<OrderedSet<QString>> SharedOverlayPrefs::loadVisible(QString userId)
{
    return visibleKey(userId).load();
}

QCoro::Task<> SharedOverlayPrefs::saveVisible(QString userId, OrderedSet<QString> friendIds)
{
    return visibleKey(userId).save(friendIds);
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
