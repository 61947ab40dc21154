/*
 * Keeps the colour chosen for each friend and lays those colours over a list of relations. The
 * notifier hands the store's load and edit functions to its base class and passes each change on
 * to it.
 */
#include "friend_color_providers.h"

namespace velto {

const state::Provider<std::shared_ptr<FriendColorPrefs>> friendColorPrefsProvider =
    state::provider<std::shared_ptr<FriendColorPrefs>>(
        "friendColorPrefsProvider", [](state::Ref &) { return std::make_shared<SharedFriendColorPrefs>(); });

FriendColorsNotifier::FriendColorsNotifier()
    : PerUserPrefsNotifier(friendColorPrefsProvider, &FriendColorPrefs::load, &FriendColorPrefs::edit)
{
}

void FriendColorsNotifier::set(const QString &friendId, const QColor &color)
{
    // rgba() gives a 32-bit value with the alpha included; applyFriendColors() turns it back with
    // fromRgba(), as fromRgb() would drop the alpha.
    change(setting(friendId, color.rgba()));
}

const state::NotifierProvider<FriendColorsNotifier> friendColorsProvider =
    state::notifierProvider<FriendColorsNotifier>("friendColorsProvider");

QList<Friendship> applyFriendColors(QList<Friendship> relations, const FriendColors &colors)
{
    for (Friendship &relation : relations) {
        if (colors.contains(relation.otherId))
            relation.color = QColor::fromRgba(colors.value(relation.otherId));
    }
    return relations;
}

} // namespace velto
