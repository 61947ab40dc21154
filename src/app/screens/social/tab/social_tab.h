#pragma once

#include "screens/placeholder/service_tab.h"

namespace velto {

// The social tab: the social screen of the signed-in user, made anew for each user, or, without a
// chat service, what signing in would bring.
class SocialTab : public ServiceTab
{
    Q_OBJECT

public:
    explicit SocialTab(state::Container &container, QWidget *parent = nullptr);
};

} // namespace velto
