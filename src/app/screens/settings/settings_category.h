#pragma once

#include "widgets/icons/icon.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace velto {

namespace state {
class Container;
} // namespace state

// One category of the settings: its row in the hub and the page it opens.
struct SettingsCategory {
    QString id;
    QString title;
    Icon icon;
    // Makes the category's page.
    std::function<QWidget *(state::Container &)> page;
    // The page lays itself out over the whole pane: it gets neither the hub's title nor a scroll.
    bool fills = false;
};

// The ten categories in the order the hub lists them.
[[nodiscard]] const std::vector<SettingsCategory> &settingsCategories();

// The category with this id, the first one when no category has it.
[[nodiscard]] const SettingsCategory &settingsCategory(const QString &id);

} // namespace velto
