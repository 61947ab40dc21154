/*
 * Gives the service tab what it needs: the friend service provider, a factory for the screen and a
 * placeholder notice.
 */
#include "friends_tab.h"

#include "friends_screen.h"
#include "providers/friends/friend_providers.h"

namespace velto {

FriendsTab::FriendsTab(state::Container &container, QWidget *parent)
    : ServiceTab(
          container, friendServiceProvider, [&container] { return new FriendsScreen(container); },
          PlaceholderNotice::friends(), parent)
{
}

} // namespace velto
