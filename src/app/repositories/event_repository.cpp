/*
 * Default answers for backings that offer neither day reads nor settling.
 */
#include "event_repository.h"

namespace velto {

QCoro::Task<std::optional<QList<Event>>> EventRepository::readDays(QDate, QDate)
{
    co_return std::nullopt;
}

QCoro::Task<> EventRepository::settled()
{
    co_return;
}

} // namespace velto
