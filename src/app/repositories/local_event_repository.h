#pragma once

#include "repositories/event_repository.h"

#include <memory>

namespace velto {

class LocalDatabase;

// Events in the local file's `events` table, listed by start.
class LocalEventRepository : public EventRepository
{
public:
    explicit LocalEventRepository(std::shared_ptr<LocalDatabase> database);

    [[nodiscard]] ListStream<Event> watchAll() override;
    [[nodiscard]] QCoro::Task<std::optional<QList<Event>>> readDays(QDate first, QDate last) override;
    [[nodiscard]] QCoro::Task<> settled() override;
    [[nodiscard]] QCoro::Task<> save(Event event) override;
    [[nodiscard]] QCoro::Task<> add(Event event) override;
    // One transaction: every event or none.
    [[nodiscard]] QCoro::Task<> saveAll(QList<Event> events) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;
    [[nodiscard]] QCoro::Task<> deleteSeries(QString seriesId) override;
    [[nodiscard]] QCoro::Task<> setDone(QString id, bool done) override;
    // One transaction: the running events end, then this one starts.
    [[nodiscard]] QCoro::Task<> startNow(QString id, QDateTime time) override;
    [[nodiscard]] QCoro::Task<> endNow(QString id, QDateTime time) override;

private:
    std::shared_ptr<LocalDatabase> m_database;
};

} // namespace velto
