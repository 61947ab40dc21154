#pragma once

#include <QTextStream>

namespace velto::bench {

// The host's start until its calendar shows the entries of a store of 10,000 and of 100,000, next
// to its start over an empty data folder until the calendar is drawn; `runs` counted launches of
// each, in turn.
void timeStoredEntries(QTextStream &out, const QString &host, int runs);

} // namespace velto::bench
