/*
 * Lets a benchmark feed its own events through the events provider, and formats timings; since the
 * override watches ownEventsProvider, a new list there reaches whatever watches the events.
 */
#include "free_day_bench.h"

#include "providers/data/data_providers.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

const state::NotifierProvider<OwnEvents> ownEventsProvider = state::notifierProvider<OwnEvents>("ownEventsProvider");

state::Override ownEventsOverride()
{
    return state::overrideWith(
        eventsProvider, [](state::Ref &ref) -> QCoro::Task<QList<Event>> { co_return ref.watch(ownEventsProvider); });
}

QString timingRow(const QString &label, const Samples &samples, int width)
{
    // A negative width pads on the right: "own" at width 6 gets three spaces.
    return u"%1  median %2 ms  (min %3, max %4)"_s.arg(label, -width)
        .arg(samples.median(), 0, 'f', 3)
        .arg(samples.min(), 0, 'f', 3)
        .arg(samples.max(), 0, 'f', 3);
}

} // namespace velto::bench
