#pragma once

#include "screens/placeholder/service_tab.h"

namespace velto {

// The friends tab: the friends screen of the signed-in user, made anew for each user, or, while
// nobody is signed in with a backend, what signing in would bring.
class FriendsTab : public ServiceTab
{
    Q_OBJECT

public:
    explicit FriendsTab(state::Container &container, QWidget *parent = nullptr);
};

} // namespace velto
