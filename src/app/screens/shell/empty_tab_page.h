#pragma once

#include "models/nav_tab.h"
#include "widgets/frame/page.h"

namespace velto {

// The page of a tab whose screen this version of the program does not have yet: the tab's name
// in the top bar over an empty page.
class EmptyTabPage : public Page
{
    Q_OBJECT

public:
    explicit EmptyTabPage(NavTab tab, QWidget *parent = nullptr) : Page(tab.label(), parent) {}
};

} // namespace velto
