#pragma once

#include <QCoro/QCoroTask>

namespace velto {

namespace state {
class Container;
} // namespace state

// Awaits a write into a room (a message, card or poll sent), then has the room list read again,
// whether or not the room is still open: the room's row follows what was sent, though the list
// may have been read while the write was on its way (the room closed meanwhile).
[[nodiscard]] QCoro::Task<> refreshingRooms(state::Container &container, QCoro::Task<> write);

} // namespace velto
