#include "tour_prefs.h"

#include "preference_store.h"

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// A coroutine of its own, holding its store and edit until the queue has run it.
[[nodiscard]] QCoro::Task<> editList(QString key, std::function<QStringList(QStringList)> edit)
{
    const PreferenceStore store;
    (void)co_await store.editStringList(key, std::move(edit));
}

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
    return editList(seenKey(user).name(), [ids = std::move(ids)](QStringList stored) {
        for (const QString &id : ids) {
            if (!stored.contains(id))
                stored.append(id);
        }
        return stored;
    });
}

QCoro::Task<> SharedTourPrefs::removeSeen(QString user, QStringList ids)
{
    return editList(seenKey(user).name(), [ids = std::move(ids)](QStringList stored) {
        stored.removeIf([&ids](const QString &id) { return ids.contains(id); });
        return stored;
    });
}

QCoro::Task<bool> SharedTourPrefs::legacyDone(QString user, QString tab)
{
    return legacyKey(user, tab).load();
}

QCoro::Task<> SharedTourPrefs::clearLegacy(QString user, QString tab)
{
    return removed(legacyKey(user, tab).name());
}

} // namespace velto
