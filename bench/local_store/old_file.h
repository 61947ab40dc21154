#pragma once

#include "models/event.h"

#include <QList>

namespace velto::bench {

// Writes a file as the first version of the program left it: only the events table, without the
// columns later versions added, holding `events`, and user_version 1.
void writeVersion1File(const QString &path, const QList<Event> &events);

} // namespace velto::bench
