/*
 * Hands the birthday alert's loads and saves to one shared key, unchanged.
 */
#include "notification_prefs.h"

namespace velto {

QCoro::Task<bool> SharedNotificationPrefs::loadBirthdayAlert()
{
    return birthdayKey.load();
}

QCoro::Task<> SharedNotificationPrefs::saveBirthdayAlert(bool on)
{
    return birthdayKey.save(on);
}

} // namespace velto
