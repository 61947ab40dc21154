#pragma once

#include "task_launcher.h"

#include <QCoro/QCoroTask>

namespace velto {

// Starts a task that writes what the user made, or closes a store, as launchTask does, and counts
// it until it ends: the program's end waits for such tasks, so that a memo saved as its window
// goes is on disk when the process is gone.
void launchWrite(QCoro::Task<> task, QObject *context = nullptr, MessageSink sink = {});

// How many of those tasks are under way.
[[nodiscard]] int writesUnderWay();

// Ends once no task started by launchWrite is under way: at once when none is, else in a turn of
// the event loop after the last one ended.
[[nodiscard]] QCoro::Task<> writesFinished();

} // namespace velto
