#pragma once

#include <QTextStream>

namespace velto::bench {

// A scrolling grid of 200 photo thumbnails: the first frame and the time until the visible and
// then all pictures are drawn with a cold cache, and the frame times of scrolling through it.
void runThumbGrid(QTextStream &out, int passes);

} // namespace velto::bench
