#pragma once

#include "models/friend.h"
#include "providers/account/per_user_prefs_notifier.h"
#include "services/prefs/overlay_prefs.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <memory>

// The friends as the calendar sees them, and the friend overlay: which friends the user made
// visible on the month grid. The overlay is switched off in this version of the program; the
// visible friends are still kept.
namespace velto {

// Tests put a store of their own here.
extern const state::Provider<std::shared_ptr<OverlayPrefs>> overlayPrefsProvider;

// The user ids of the friends shown on the overlay, kept per signed-in user.
class VisibleFriendsNotifier final : public PerUserPrefsNotifier<OverlayPrefs, OrderedSet<QString>>
{
public:
    VisibleFriendsNotifier();

    void toggle(const QString &friendId);
    // Makes that friend the only one shown.
    void only(const QString &friendId);
    [[nodiscard]] bool isOn(const QString &friendId) const;
};

extern const state::NotifierProvider<VisibleFriendsNotifier> visibleFriendsProvider;

// The accepted friends of the latest relations (none before the first), with their colours, in
// the relations' order; never a request received or sent.
extern const state::Provider<QList<Friendship>> overlayFriendsProvider;

// Those of overlayFriendsProvider that are visible, in its order.
extern const state::Provider<QList<Friendship>> activeOverlayFriendsProvider;

// The overlay's switch: off.
extern const state::Provider<bool> friendOverlayEnabledProvider;

} // namespace velto
