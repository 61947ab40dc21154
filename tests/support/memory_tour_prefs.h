#pragma once

#include "services/prefs/tour_prefs.h"
#include "support/pending.h"

#include <QMap>

#include <optional>

namespace velto::test {

// The tour's stored values in memory, as the preference store keeps them. While `heldAuto` is set,
// reading the switch waits for the test to resolve it.
class MemoryTourPrefs final : public TourPrefs
{
public:
    QCoro::Task<bool> autoEnabled() override
    {
        if (heldAuto)
            co_return co_await *heldAuto;
        co_return autoOn;
    }
    QCoro::Task<> setAutoEnabled(bool enabled) override
    {
        autoOn = enabled;
        co_return;
    }
    QCoro::Task<OrderedSet<QString>> seen(QString user) override
    {
        OrderedSet<QString> ids;
        for (const QString &id : stored.value(user))
            ids.insert(id);
        co_return ids;
    }
    QCoro::Task<> addSeen(QString user, QStringList ids) override
    {
        QStringList &list = stored[user];
        for (const QString &id : ids) {
            if (!list.contains(id))
                list.append(id);
        }
        co_return;
    }
    QCoro::Task<> removeSeen(QString user, QStringList ids) override
    {
        stored[user].removeIf([&ids](const QString &id) { return ids.contains(id); });
        co_return;
    }
    QCoro::Task<bool> legacyDone(QString user, QString tab) override { co_return legacy.value(user + u'_' + tab); }
    QCoro::Task<> clearLegacy(QString user, QString tab) override
    {
        legacy.remove(user + u'_' + tab);
        co_return;
    }

    bool autoOn = true;
    std::optional<Pending<bool>> heldAuto;
    // The seen lists by user key.
    QMap<QString, QStringList> stored;
    // The old "done" flags by user key, "_" and tab.
    QMap<QString, bool> legacy;
};

} // namespace velto::test
