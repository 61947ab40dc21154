#pragma once

#include <memory>

class QWidget;

namespace velto {

class TourRegistry;

// The registry the tour's marked views inside `root` register in while they are shown, those shown
// already included.
void setTourScope(QWidget *root, std::shared_ptr<TourRegistry> registry);

// The registry of the nearest scope around the widget; none outside every scope.
[[nodiscard]] std::shared_ptr<TourRegistry> tourRegistryOf(const QWidget *widget);

} // namespace velto
