#pragma once

#include "widgets/frame/page.h"

namespace velto {

namespace state {
class Container;
} // namespace state

// The font page on its own, under a bar titled "글꼴", for a window narrower than 800 px.
class FontSettingsScreen : public Page
{
    Q_OBJECT

public:
    explicit FontSettingsScreen(state::Container &container, QWidget *parent = nullptr);
};

} // namespace velto
