#pragma once

#include "models/event.h"
#include "samples.h"

#include <QDate>
#include <QList>
#include <QTextStream>

#include <optional>

// What the calendar's benchmarks share: a store's worth of entries around the shown month, and
// the way they report.
namespace velto::bench {

inline constexpr int kEntries = 10'000;
inline constexpr int kInMonth = 300;
inline const QDate kMonth(2025, 3, 1);

// The index-th entry on `day`, timed, a third of them done and a tenth in weekly series.
[[nodiscard]] Event entryOn(const QDate &day, int index);
// `count` entries: 300 in `month` (its first day), the rest spread over the twenty years from the
// start of the tenth year before it.
[[nodiscard]] QList<Event> seededEntries(int count = kEntries, const QDate &month = kMonth);

void report(QTextStream &out, const QString &what, const Samples &samples, std::optional<double> aim = {});

} // namespace velto::bench
