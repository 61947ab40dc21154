/*
 * Hands the service tab what it needs for capturing: the service provider, a factory for the
 * screen and the notice. The factory keeps `container` by reference.
 */
#include "capture_tab.h"

#include "capture_screen.h"
#include "providers/capture/capture_providers.h"

namespace velto {

CaptureTab::CaptureTab(state::Container &container, QWidget *parent)
    : ServiceTab(
          container, captureServiceProvider, [&container] { return new CaptureScreen(container); },
          PlaceholderNotice::capture(), parent)
{
}

} // namespace velto
