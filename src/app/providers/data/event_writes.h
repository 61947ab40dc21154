#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

namespace state {
class Container;
} // namespace state

// Marks an entry done or not done in the store in use; the entries follow the store by themselves.
// A failure passes on to the caller.
[[nodiscard]] QCoro::Task<> setEventDone(state::Container &container, QString eventId, bool done);

} // namespace velto
