#pragma once

#include "providers/photos/photo_providers.h"

#include <QString>
#include <QStringList>

namespace velto {

// The sheet's message when the attach added nothing: which pictures could not be read, when that
// was the cause.
[[nodiscard]] QString nothingAttachedMessage(const QStringList &unreadable);

// What the calendar says after an attach: the photos added and any picture left out.
[[nodiscard]] QString attachedMessage(const AttachOutcome &outcome);

} // namespace velto
