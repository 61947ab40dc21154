#pragma once

#include "widgets/frame/page.h"

namespace velto {

namespace state {
class Container;
} // namespace state

struct SettingsCategory;

// One category of the settings as a page of its own, in a narrow window: under a top bar with the
// category's title and scrolling, or, for a page that lays itself out, the page alone.
class SettingsDetailScreen : public Page
{
    Q_OBJECT

public:
    SettingsDetailScreen(state::Container &container, const SettingsCategory &category, QWidget *parent = nullptr);
};

} // namespace velto
