#pragma once

#include "repositories/local_event_repository.h"
#include "samples.h"

#include <memory>
#include <optional>

namespace velto::bench {

// When the last saveAll began and when it was answered.
struct SaveAllSpan {
    std::optional<BenchClock::time_point> began;
    std::optional<BenchClock::time_point> ended;
};

// The local store's events, noting the span of each saveAll: the store's part of a tap that saves
// a series, measured within that tap rather than in a saveAll of its own.
class SaveAllTimedEvents final : public LocalEventRepository
{
public:
    SaveAllTimedEvents(std::shared_ptr<LocalDatabase> database, std::shared_ptr<SaveAllSpan> span);

    [[nodiscard]] QCoro::Task<> saveAll(QList<Event> events) override;

private:
    std::shared_ptr<SaveAllSpan> m_span;
};

} // namespace velto::bench
