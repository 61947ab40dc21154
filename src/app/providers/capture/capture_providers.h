#pragma once

#include "models/capture_status.h"
#include "services/capture/capture_service.h"
#include "services/capture/clipboard_images.h"
#include "state/state.h"

#include <memory>

// The capture corner of the state graph: the service, today's status and the clipboard source.
namespace velto {

// None while nobody is signed in or without a backend; built anew for every signed-in user.
extern const state::Provider<std::shared_ptr<CaptureService>> captureServiceProvider;

// Fetched while watched, and again when invalidated (after consent and after every analysis
// run); a failed fetch is not tried again by itself. Fails with CaptureException (unavailable)
// without the service.
extern const state::AsyncProvider<CaptureStatus> captureStatusProvider;

// The clipboard source over the host's clipboard, one for the life of the graph.
extern const state::Provider<std::shared_ptr<ClipboardImages>> clipboardImagesProvider;

} // namespace velto
