#pragma once

#include "repositories/event_repository.h"

#include <memory>

namespace velto {

class RemoteTable;

// The signed-in user's events in the backend table `events`, listed with the latest start
// first. Nothing is cached or retried; a failed write raises SyncException.
class SupabaseEventRepository : public EventRepository
{
public:
    explicit SupabaseEventRepository(std::unique_ptr<RemoteTable> events);
    ~SupabaseEventRepository() override;

    [[nodiscard]] ListStream<Event> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(Event event) override;
    [[nodiscard]] QCoro::Task<> add(Event event) override;
    // One request for all of them.
    [[nodiscard]] QCoro::Task<> saveAll(QList<Event> events) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;
    [[nodiscard]] QCoro::Task<> deleteSeries(QString seriesId) override;
    [[nodiscard]] QCoro::Task<> setDone(QString id, bool done) override;
    // Two requests, not atomic: when the second fails, the running events have ended and
    // this one has not started.
    [[nodiscard]] QCoro::Task<> startNow(QString id, QDateTime time) override;
    [[nodiscard]] QCoro::Task<> endNow(QString id, QDateTime time) override;

private:
    std::unique_ptr<RemoteTable> m_events;
};

} // namespace velto
