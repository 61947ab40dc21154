#include "tab_screens.h"

#include "empty_tab_page.h"
#include "screens/placeholder/placeholder_screen.h"

namespace velto {

QWidget *createTabScreen(NavTab tab, QWidget *parent)
{
    switch (tab) {
    case NavTab::friends:
        return new PlaceholderScreen(PlaceholderNotice::friends(), parent);
    case NavTab::capture:
        return new PlaceholderScreen(PlaceholderNotice::capture(), parent);
    case NavTab::social:
        return new PlaceholderScreen(PlaceholderNotice::social(), parent);
    case NavTab::calendar:
    case NavTab::settings:
        break;
    }
    return new EmptyTabPage(tab, parent);
}

} // namespace velto
