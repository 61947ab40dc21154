#pragma once

#include "screens/placeholder/service_tab.h"

namespace velto {

// The capture tab: the capture screen of the signed-in user, made anew for each user, or, without
// a capture service, what signing in would bring.
class CaptureTab : public ServiceTab
{
    Q_OBJECT

public:
    explicit CaptureTab(state::Container &container, QWidget *parent = nullptr);
};

} // namespace velto
