#include "room_writes.h"

#include "chat_state_providers.h"
#include "state/state.h"

namespace velto {

QCoro::Task<> refreshingRooms(state::Container &container, QCoro::Task<> write)
{
    co_await std::move(write);
    container.invalidate(conversationsProvider);
}

} // namespace velto
