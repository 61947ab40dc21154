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

// The key of the picture's file name, "<prefix>_file".
[[nodiscard]] QString backgroundFileKey(const QString &prefix);

// The six keys as `background` has them, the file removed when there is no picture: those that a
// change altered (changedFields) are stored in one go (PreferenceStore::setAll), with whatever
// else the same choice changes.
[[nodiscard]] QList<PrefChange> backgroundChanges(const QString &prefix, const CalendarBackground &background);

} // namespace velto
