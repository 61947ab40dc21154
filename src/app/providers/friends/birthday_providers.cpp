/*
 * Holds the birthday switch and derives the list of birthdays from it. The notifier starts as on,
 * posts a load of the stored choice and goes off only if that says so, while set() changes the
 * state at once and saves in the background. birthdayEntriesProvider combines the switch with the
 * profile, the relations and the blocked ids, and birthdaysOn() picks one day's entries from such
 * a list.
 */
#include "birthday_providers.h"

#include "base/task_launcher.h"
#include "friend_providers.h"
#include "providers/account/account_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/look/background_save.h"

namespace velto {

const state::Provider<std::shared_ptr<NotificationPrefs>> notificationPrefsProvider =
    state::provider<std::shared_ptr<NotificationPrefs>>(
        "notificationPrefsProvider", [](state::Ref &) { return std::make_shared<SharedNotificationPrefs>(); });

bool BirthdayAlertNotifier::build(state::Ref &ref)
{
    // Cleared on each build: the state goes back to on, so the stored value has to count again.
    m_setSinceBuild = false;
    // After the build: a store that answers at once must not change the state inside it.
    ref.scheduler().post([this, alive = alive(), prefs = ref.watch(notificationPrefsProvider)] {
        if (alive)
            launchTask(load(prefs));
    });
    return true;
}

void BirthdayAlertNotifier::set(bool on)
{
    if (on == state())
        return;
    setState(on);
    // Tells a load still under way to leave the state alone. Without it, a user who switched off
    // and on again before a stored "off" arrived would see the switch go off by itself.
    m_setSinceBuild = true;
    const std::shared_ptr<NotificationPrefs> prefs = container().read(notificationPrefsProvider);
    runInBackground(prefs, prefs->saveBirthdayAlert(on));
}

QCoro::Task<> BirthdayAlertNotifier::load(std::shared_ptr<NotificationPrefs> prefs)
{
    // Taken before the wait, because the notifier may be gone after it. The token is then tested
    // first, ahead of the member m_setSinceBuild.
    const state::AliveToken alive = this->alive();
    const bool on = co_await prefs->loadBirthdayAlert();
    // A choice the user made meanwhile is newer than what was stored.
    if (!alive || on || m_setSinceBuild)
        co_return;
    setState(false);
}

const state::NotifierProvider<BirthdayAlertNotifier> birthdayAlertProvider =
    state::notifierProvider<BirthdayAlertNotifier>("birthdayAlertProvider");

const state::Provider<QList<BirthdayEntry>> birthdayEntriesProvider =
    state::provider<QList<BirthdayEntry>>("birthdayEntriesProvider", [](state::Ref &ref) {
        QList<BirthdayEntry> entries;
        // Returning here leaves the sources below unwatched, so with the switch off a change in
        // the profile or the relations does not compute the list again.
        if (!ref.watch(birthdayAlertProvider))
            return entries;
        const QSet<QString> blocked = ref.watch(blockedIdsProvider);
        // A profile that has no value yet counts as none, so the friends' birthdays do not wait
        // for it.
        const std::optional<Profile> profile = ref.watch(profileProvider).latestOr(std::nullopt);
        if (profile && profile->birthday)
            entries.append(BirthdayEntry{.name = profile->nickname, .birthday = *profile->birthday, .isMine = true});
        for (const Friendship &relation : ref.watch(friendshipsProvider).latestOr({})) {
            if (relation.state == FriendshipState::friend_ && relation.birthday && !blocked.contains(relation.otherId))
                entries.append(BirthdayEntry{.name = relation.nickname, .birthday = *relation.birthday});
        }
        return entries;
    });

QList<BirthdayEntry> birthdaysOn(const QList<BirthdayEntry> &entries, const QDate &date)
{
    QList<BirthdayEntry> on;
    for (const BirthdayEntry &entry : entries) {
        if (entry.birthday.isOn(date))
            on.append(entry);
    }
    return on;
}

} // namespace velto
