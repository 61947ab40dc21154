#include "tab_screens.h"

#include "empty_tab_page.h"
#include "screens/friends/friends_tab.h"
#include "screens/placeholder/placeholder_screen.h"

namespace velto {

QWidget *createTabScreen(NavTab tab, state::Container &graph)
{
    switch (tab) {
    case NavTab::friends:
        return new FriendsTab(graph);
    case NavTab::capture:
        return new PlaceholderScreen(PlaceholderNotice::capture());
    case NavTab::social:
        return new PlaceholderScreen(PlaceholderNotice::social());
    case NavTab::calendar:
    case NavTab::settings:
        break;
    }
    return new EmptyTabPage(tab);
}

} // namespace velto
