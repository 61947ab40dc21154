#include "tab_screens.h"

#include "screens/calendar/screen/calendar_screen.h"
#include "screens/capture/capture_tab.h"
#include "screens/friends/friends_tab.h"
#include "screens/settings/settings_screen.h"
#include "screens/social/tab/social_tab.h"

namespace velto {

QWidget *createTabScreen(NavTab tab, state::Container &container)
{
    switch (tab) {
    case NavTab::friends:
        return new FriendsTab(container);
    case NavTab::capture:
        return new CaptureTab(container);
    case NavTab::social:
        return new SocialTab(container);
    case NavTab::calendar:
        return new CalendarScreen(container);
    case NavTab::settings:
        break;
    }
    return new SettingsScreen(container);
}

} // namespace velto
