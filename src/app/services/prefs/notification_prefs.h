#pragma once

#include "pref_key.h"
#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where the notification settings are kept between runs, for every account on the machine alike.
class NotificationPrefs
{
public:
    virtual ~NotificationPrefs() = default;

    // Whether birthdays are shown; true when nothing readable is stored.
    [[nodiscard]] virtual QCoro::Task<bool> loadBirthdayAlert() = 0;
    // A failure is ignored.
    [[nodiscard]] virtual QCoro::Task<> saveBirthdayAlert(bool on) = 0;
};

// The settings in the preference store, under "notify_birthday".
class SharedNotificationPrefs final : public NotificationPrefs
{
public:
    static inline const PrefKey<bool> birthdayKey{QStringLiteral("notify_birthday"), true};

    [[nodiscard]] QCoro::Task<bool> loadBirthdayAlert() override;
    [[nodiscard]] QCoro::Task<> saveBirthdayAlert(bool on) override;
};

} // namespace velto
