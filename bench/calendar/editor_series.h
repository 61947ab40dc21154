#pragma once

#include <QTextStream>

namespace velto::bench {

// (c) The calendar screen over `entries` stored entries in a window: a tap on "담기" in the editor
// holding a weekly series of 100 dates until the grid shows every copy, split into the saveAll it
// starts and the screen's share, next to the local store's own saveAll of 100 such rows and that
// saveAll until the new list reaches a listener.
void timeEditorSeries(QTextStream &out, int runs, int entries);

} // namespace velto::bench
