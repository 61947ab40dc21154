#include "open_chat_room.h"

#include "providers/shell/shell_providers.h"
#include "state/state.h"

namespace velto {

// The context and the room are for the room page; the chat tab finds the room by itself.
QCoro::Task<> openChatRoom(const QWidget *, state::Container &graph, ChatRoomRequest)
{
    graph.notifier(navTabRequestProvider).request(NavTab::social);
    co_return;
}

} // namespace velto
