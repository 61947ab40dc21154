#pragma once

#include "models/birthday.h"
#include "services/prefs/notification_prefs.h"
#include "state/state.h"

#include <QDate>
#include <QList>

#include <memory>

// The birthday switch of the notification settings and the birthdays the calendar and the
// desktop widget show: the user's own and those of accepted friends who are not blocked.
namespace velto {

// Tests put a store of their own here.
extern const state::Provider<std::shared_ptr<NotificationPrefs>> notificationPrefsProvider;

// Whether birthdays are shown: on at first, off shortly after start when stored so. It holds for
// every account on the machine and is not touched by signing in or out.
class BirthdayAlertNotifier final : public state::Notifier<bool>
{
public:
    bool build(state::Ref &ref) override;
    // A value equal to the state writes nothing.
    void set(bool on);

private:
    [[nodiscard]] QCoro::Task<> load(std::shared_ptr<NotificationPrefs> prefs);

    bool m_setSinceBuild = false;
};

extern const state::NotifierProvider<BirthdayAlertNotifier> birthdayAlertProvider;

// With the switch on: the user's own birthday first when the profile has one, then those of the
// accepted friends who are not blocked, in the relations' order. Empty with the switch off.
extern const state::Provider<QList<BirthdayEntry>> birthdayEntriesProvider;

// The entries whose birthday falls on the date (29 February on 28 February in other years).
[[nodiscard]] QList<BirthdayEntry> birthdaysOn(const QList<BirthdayEntry> &entries, const QDate &date);

} // namespace velto
