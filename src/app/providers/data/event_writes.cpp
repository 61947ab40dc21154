#include "event_writes.h"

#include "data_providers.h"

namespace velto {

QCoro::Task<> setEventDone(state::Container &container, QString eventId, bool done)
{
    const std::shared_ptr<EventRepository> events = container.read(eventRepositoryProvider);
    // Named first: GCC 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<> write = events->setDone(std::move(eventId), done);
    co_await std::move(write);
}

} // namespace velto
