#pragma once

#include "base/ordered_map.h"
#include "pref_key.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where the calendar's friend overlay is kept between runs: per user, the friends shown on the
// month grid; for the whole installation, whether its explanation was shown. Loads never fail
// (anything wrong gives the empty set or false); saves ignore failures.
class OverlayPrefs
{
public:
    virtual ~OverlayPrefs() = default;

    [[nodiscard]] virtual QCoro::Task<OrderedSet<QString>> loadVisible(QString userId) = 0;
    // Changes the stored set as it is when the change is made (CollectionEdit).
    [[nodiscard]] virtual QCoro::Task<> editVisible(QString userId, CollectionEdit<OrderedSet<QString>> edit) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> introSeen() = 0;
    // Nothing ever stores false again.
    [[nodiscard]] virtual QCoro::Task<> setIntroSeen() = 0;
};

// The overlay in the preference store: the list "overlay_visible_friends_<uid>" and the flag
// "overlay_intro_seen".
class SharedOverlayPrefs final : public OverlayPrefs
{
public:
    static inline const PrefKey<bool> introSeenKey{QStringLiteral("overlay_intro_seen"), false};
    [[nodiscard]] static PrefSetKey visibleKey(const QString &userId);

    [[nodiscard]] QCoro::Task<OrderedSet<QString>> loadVisible(QString userId) override;
    [[nodiscard]] QCoro::Task<> editVisible(QString userId, CollectionEdit<OrderedSet<QString>> edit) override;
    [[nodiscard]] QCoro::Task<bool> introSeen() override;
    [[nodiscard]] QCoro::Task<> setIntroSeen() override;
};

} // namespace velto
