#include "tab_screens.h"

#include "empty_tab_page.h"
#include "screens/placeholder/placeholder_screen.h"

namespace velto {

QWidget *createTabScreen(NavTab tab)
{
    switch (tab) {
    case NavTab::friends:
        return new PlaceholderScreen(PlaceholderNotice::friends());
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
