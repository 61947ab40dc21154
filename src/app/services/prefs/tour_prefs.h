#pragma once

#include "base/ordered_map.h"
#include "pref_key.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace velto {

// What the guided tour keeps between runs: whether tours start by themselves, and per user (the
// user id, or "local" while nobody is signed in) the steps seen and the old per-tab "done" flags.
// Reads never fail (anything wrong gives the default); writes ignore failures.
class TourPrefs
{
public:
    virtual ~TourPrefs() = default;

    // True unless switched off.
    [[nodiscard]] virtual QCoro::Task<bool> autoEnabled() = 0;
    [[nodiscard]] virtual QCoro::Task<> setAutoEnabled(bool enabled) = 0;
    [[nodiscard]] virtual QCoro::Task<OrderedSet<QString>> seen(QString user) = 0;
    // Appends the ids not yet stored, in the given order.
    [[nodiscard]] virtual QCoro::Task<> addSeen(QString user, QStringList ids) = 0;
    // Leaves an empty list rather than no list.
    [[nodiscard]] virtual QCoro::Task<> removeSeen(QString user, QStringList ids) = 0;
    // Whether the user finished the tab's tour before steps were remembered one by one.
    [[nodiscard]] virtual QCoro::Task<bool> legacyDone(QString user, QString tab) = 0;
    [[nodiscard]] virtual QCoro::Task<> clearLegacy(QString user, QString tab) = 0;
};

// The tour in the preference store: the flag "tour_auto", the lists "tour_seen_<user>" and the
// flags "tour_done_<user>_<tab>", which nothing writes any more. Changes to a seen list are each
// one step of the store's queue, so that changes made one after another all land.
class SharedTourPrefs final : public TourPrefs
{
public:
    static inline const PrefKey<bool> autoKey{QStringLiteral("tour_auto"), true};
    [[nodiscard]] static PrefSetKey seenKey(const QString &user);
    [[nodiscard]] static PrefKey<bool> legacyKey(const QString &user, const QString &tab);

    [[nodiscard]] QCoro::Task<bool> autoEnabled() override;
    [[nodiscard]] QCoro::Task<> setAutoEnabled(bool enabled) override;
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> seen(QString user) override;
    [[nodiscard]] QCoro::Task<> addSeen(QString user, QStringList ids) override;
    [[nodiscard]] QCoro::Task<> removeSeen(QString user, QStringList ids) override;
    [[nodiscard]] QCoro::Task<bool> legacyDone(QString user, QString tab) override;
    [[nodiscard]] QCoro::Task<> clearLegacy(QString user, QString tab) override;
};

} // namespace velto
