#pragma once

#include "samples.h"

namespace velto::bench {

struct DayPanelFigures {
    int photos = 0;
    Samples firstFrame;   // the view built and drawn with its tiles in place, pictures not yet in
    Samples visibleDrawn; // every tile in sight shows its picture
    Samples allDecoded;   // every tile of the day has its picture
};

// The day photos view of a day with `photos` photos in a narrow panel, built and drawn with the
// program's picture cache emptied before each run.
[[nodiscard]] DayPanelFigures measureDayPanel(int photos, int repetitions);

} // namespace velto::bench
