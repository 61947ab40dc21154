/*
 * Changes which friends are laid over the calendar and brings up the introduction when one is put
 * on. The menu coroutine waits for a choice, then either goes through setOverlay or leaves that
 * friend as the only one shown.
 */
#include "friend_overlay_actions.h"

#include "providers/friends/friend_overlay_providers.h"
#include "screens/calendar/friends/friend_intro_sheet.h"
#include "screens/calendar/friends/friend_menu_sheet.h"
#include "state/state.h"

namespace velto {

namespace {

// The flag is stored before the sheet opens, so that the sheet is shown once however it closes.
ScreenAction explainOnce(QWidget *screen, state::Container &container)
{
    const std::shared_ptr<OverlayPrefs> prefs = container.read(overlayPrefsProvider);
    if (co_await prefs->introSeen())
        co_return;
    co_await prefs->setIntroSeen();
    co_await showFriendIntroSheet(screen);
}

} // namespace

void setOverlay(QWidget *screen, state::Container &container, const QString &friendId, bool on)
{
    VisibleFriendsNotifier &visible = container.notifier(visibleFriendsProvider);
    // The notifier only offers a flip, so a request for the state already held must stop here or
    // it would reverse it.
    if (visible.isOn(friendId) == on)
        return;
    visible.toggle(friendId);
    if (on)
        explainOnce(screen, container);
}

ScreenAction openFriendMenu(QWidget *screen, state::Container &container, Friendship relation)
{
    // Read before the menu opens; the choice below acts on the state the menu was given, even if
    // it changes meanwhile.
    const bool on = container.read(visibleFriendsProvider).contains(relation.otherId);
    const std::optional<FriendMenuChoice> choice = co_await showFriendMenu(screen, relation, on);
    if (!choice)
        co_return;
    if (*choice == FriendMenuChoice::toggle) {
        setOverlay(screen, container, relation.otherId, !on);
        co_return;
    }
    container.notifier(visibleFriendsProvider).only(relation.otherId);
    if (!on)
        explainOnce(screen, container);
}

} // namespace velto
