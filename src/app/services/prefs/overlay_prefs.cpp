/*
 * Maps each overlay call to a preference key: the visible friends to a set key built per call from
 * the user's id, the intro flag to one fixed key.
 */
#include "overlay_prefs.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

PrefSetKey SharedOverlayPrefs::visibleKey(const QString &userId)
{
    // User "42" gets the key "overlay_visible_friends_42".
    return PrefSetKey(u"overlay_visible_friends_"_s + userId);
}

QCoro::Task<OrderedSet<QString>> SharedOverlayPrefs::loadVisible(QString userId)
{
    return visibleKey(userId).load();
}

QCoro::Task<> SharedOverlayPrefs::editVisible(QString userId, CollectionEdit<OrderedSet<QString>> edit)
{
    return visibleKey(userId).edit(std::move(edit));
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
