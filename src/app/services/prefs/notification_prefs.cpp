#include "notification_prefs.h"

#include "quiet_prefs.h"

namespace velto {

QCoro::Task<bool> SharedNotificationPrefs::loadBirthdayAlert()
{
    return storedFlag(birthdayKey, true);
}

QCoro::Task<> SharedNotificationPrefs::saveBirthdayAlert(bool on)
{
    return storeFlag(birthdayKey, on);
}

} // namespace velto
