#include "timed_saves.h"

#include <utility>

namespace velto::bench {

SaveAllTimedEvents::SaveAllTimedEvents(std::shared_ptr<LocalDatabase> database, std::shared_ptr<SaveAllSpan> span)
    : LocalEventRepository(std::move(database)), m_span(std::move(span))
{
}

QCoro::Task<> SaveAllTimedEvents::saveAll(QList<Event> events)
{
    // Nothing of the repository after the await: it may go while the write is under way.
    const std::shared_ptr<SaveAllSpan> span = m_span;
    span->began = BenchClock::now();
    span->ended.reset();
    QCoro::Task<> saving = LocalEventRepository::saveAll(std::move(events));
    co_await std::move(saving);
    span->ended = BenchClock::now();
}

} // namespace velto::bench
