#pragma once

#include "models/friend.h"
#include "providers/account/per_user_prefs_notifier.h"
#include "services/prefs/friend_color_prefs.h"
#include "state/state.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

// The colour the user chose for each friend, kept per signed-in user.
namespace velto {

// Tests put a store of their own here.
extern const state::Provider<std::shared_ptr<FriendColorPrefs>> friendColorPrefsProvider;

class FriendColorsNotifier final : public PerUserPrefsNotifier<FriendColorPrefs, FriendColors>
{
public:
    FriendColorsNotifier();

    // Replaces the friend's colour; saved also when it did not change.
    void set(const QString &friendId, const QColor &color);
};

extern const state::NotifierProvider<FriendColorsNotifier> friendColorsProvider;

// The relations in the same order, those with a chosen colour carrying it; the others keep no
// colour, and screens then use friendColorFor.
[[nodiscard]] QList<Friendship> applyFriendColors(QList<Friendship> relations, const FriendColors &colors);

} // namespace velto
