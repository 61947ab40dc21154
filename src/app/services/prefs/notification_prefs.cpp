#include "notification_prefs.h"

#include "pref_key.h"

namespace velto {

QCoro::Task<bool> SharedNotificationPrefs::loadBirthdayAlert()
{
    return PrefKey<bool>(birthdayKey, true).load();
}

QCoro::Task<> SharedNotificationPrefs::saveBirthdayAlert(bool on)
{
    return PrefKey<bool>(birthdayKey).save(on);
}

} // namespace velto
