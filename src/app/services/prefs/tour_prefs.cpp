/*
 * Maps the tour's state onto preference keys built from the user and tab. Seen steps form one set
 * per user, changed by edits that start from the stored set, while the older flags are only read
 * or removed.
 */
#include "tour_prefs.h"

#include "preference_store.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Takes the key by value, so that the coroutine owns it while the removal is pending.
[[nodiscard]] QCoro::Task<> removed(QString key)
{
    const PreferenceStore store;
    (void)co_await store.remove(key);
}

} // namespace

PrefSetKey SharedTourPrefs::seenKey(const QString &user)
{
    return PrefSetKey(u"tour_seen_"_s + user);
}

PrefKey<bool> SharedTourPrefs::legacyKey(const QString &user, const QString &tab)
{
    // User "u1" and tab "home" give "tour_done_u1_home".
    return PrefKey<bool>(u"tour_done_"_s + user + u'_' + tab, false);
}

QCoro::Task<bool> SharedTourPrefs::autoEnabled()
{
    return autoKey.load();
}

QCoro::Task<> SharedTourPrefs::setAutoEnabled(bool enabled)
{
    return autoKey.save(enabled);
}

QCoro::Task<OrderedSet<QString>> SharedTourPrefs::seen(QString user)
{
    return seenKey(user).load();
}

QCoro::Task<> SharedTourPrefs::addSeen(QString user, QStringList ids)
{
    // The closure owns the ids, since the edit may run after this call returns. With a, b stored,
    // adding b, c gives a, b, c.
    return seenKey(user).edit([ids = std::move(ids)](OrderedSet<QString> stored) {
        for (const QString &id : ids)
            stored.insert(id);
        return stored;
    });
}

QCoro::Task<> SharedTourPrefs::removeSeen(QString user, QStringList ids)
{
    return seenKey(user).edit([ids = std::move(ids)](OrderedSet<QString> stored) {
        for (const QString &id : ids)
            stored.remove(id);
        return stored;
    });
}

QCoro::Task<bool> SharedTourPrefs::legacyDone(QString user, QString tab)
{
    return legacyKey(user, tab).load();
}

QCoro::Task<> SharedTourPrefs::clearLegacy(QString user, QString tab)
{
    // With the key gone, legacyDone answers its fallback, false.
    return removed(legacyKey(user, tab).name());
}

} // namespace velto
