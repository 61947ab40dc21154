#pragma once

#include "models/friend.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// What the user chose in a friend's overlay menu.
enum class FriendMenuChoice { toggle, only };

// The friend's menu of the overlay, from a long press on the friend in the picker row: lay the
// friend over the user's calendar or take them off it (`on`: the friend is on it now), or lay only
// that friend over it. None when the sheet was dismissed.
[[nodiscard]] QCoro::Task<std::optional<FriendMenuChoice>> showFriendMenu(const QWidget *context,
                                                                          const Friendship &relation, bool on);

} // namespace velto
