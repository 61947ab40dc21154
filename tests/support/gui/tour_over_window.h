#pragma once

#include "base/task_launcher.h"
#include "providers/shell/tour_providers.h"
#include "screens/shell/tour_overlay.h"
#include "state/state.h"
#include "widgets/tour/tour_scope.h"

#include <QWidget>

namespace velto::test {

// The guided tour over a test window that shows one tab's screen alone, as the home shell lays it
// over the tab: the window becomes the tour's scope and gets the overlay on top.
inline TourOverlay *overlayTours(QWidget *window, state::Container &container)
{
    setTourScope(window, container.read(tourRegistryProvider));
    auto *overlay = new TourOverlay(container, window);
    overlay->setGeometry(window->rect());
    return overlay;
}

// Starts every step of the tab's tour whose control is on screen, as the help page's replay does,
// whatever the stored switch and seen steps; the caller settles.
inline void replayTour(state::Container &container, const QString &tab)
{
    launchTask(container.notifier(tourControllerProvider).replay(tab));
    launchTask(container.notifier(tourControllerProvider).maybeStart(tab));
}

} // namespace velto::test
