#pragma once

#include "patience.h"

#include <QString>

#include <chrono>
#include <functional>

namespace velto::bench {

// Runs the event loop until `done` holds: at each turn up to 5 ms of what is pending and then the
// deletions put off to the loop, as the program's own loop would. Past `patience` the run fails,
// naming `what` ("the grid to show every copy").
void pumpUntil(const QString &what, const std::function<bool()> &done, std::chrono::milliseconds patience = kPatience);

// The same for work on other threads, such as the picture loaders: a millisecond's sleep after
// each turn leaves them the processor. Once `done` holds, Qt draws what they made dirty.
void pumpUntilLoaded(const QString &what, const std::function<bool()> &done,
                     std::chrono::milliseconds patience = kPatience);

} // namespace velto::bench
