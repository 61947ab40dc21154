#pragma once

#include "state/state.h"

#include <QCoro/QCoroTask>

namespace velto {

// Gives or takes back the consent to the capture analysis and fetches today's status again, which
// then shows it. Fails with a CaptureException: the service's own, or "unavailable" for a failure
// that says nothing the user could act on; nobody signed in is "unavailable" too.
[[nodiscard]] QCoro::Task<> changeCaptureConsent(state::Container &container, bool agree);

} // namespace velto
