#pragma once

#include <QTextStream>

namespace velto::bench {

// Switching the look between light and dark, cross-faded over 200 ms as the program does it, in a
// window of 42 shared controls and a list of 30 friend rows: the time of every frame of the
// switch, next to the same window drawing the same number of frames without a switch.
void runLookSwitch(QTextStream &out, int switches);

} // namespace velto::bench
