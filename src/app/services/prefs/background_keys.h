#pragma once

#include "models/calendar_background.h"
#include "preference_store.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// A background picture and its settings under six keys that share a prefix: "<prefix>_file",
// "_dim", "_blur", "_zoom", "_ax" and "_ay". The calendar's background and each widget's own one
// are kept this way.

// Reads the six keys, each absent one as its default. Raises WrongPrefKind for a value of another
// kind.
[[nodiscard]] QCoro::Task<CalendarBackground> readBackground(PreferenceStore store, QString prefix);

// Writes the six keys in order, the file removed when there is no picture; whether every write
// went through (the first failure stops the rest).
[[nodiscard]] QCoro::Task<bool> writeBackground(PreferenceStore store, QString prefix, CalendarBackground background);

} // namespace velto
