#pragma once

#include "models/friend.h"
#include "widgets/frame/screen_action.h"

#include <QString>

class QWidget;

namespace velto::state {
class Container;
} // namespace velto::state

// What the calendar screen does to the friend overlay: the friends laid over the user's calendar.
namespace velto {

// Lays the friend over the calendar (on) or takes them off, when that changes anything; the first
// friend ever laid over it also brings the explanation.
void setOverlay(QWidget *screen, state::Container &container, const QString &friendId, bool on);

// The friend's menu of the picker row, and then what was chosen in it.
ScreenAction openFriendMenu(QWidget *screen, state::Container &container, Friendship relation);

} // namespace velto
