#include "open_chat_room.h"

#include "providers/shell/shell_providers.h"
#include "state/state.h"

namespace velto {

// Until the room page is part of the program, opening a room shows the chat tab; the context and
// the room are what that page will take.
QCoro::Task<> openChatRoom(const QWidget *, state::Container &container, ChatRoomRequest)
{
    container.notifier(navTabRequestProvider).request(NavTab::social);
    co_return;
}

} // namespace velto
