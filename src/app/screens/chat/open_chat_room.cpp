#include "open_chat_room.h"

#include "chat_screen.h"
#include "providers/chat/room_writes.h"
#include "widgets/frame/open_route.h"

namespace velto {

QCoro::Task<> openChatRoom(const QWidget *context, state::Container &container, ChatRoomRequest room)
{
    // Named before the await: GCC 12 destroys a capturing lambda written inside one twice.
    auto build = [held = &container, room = std::move(room)] { return new ChatScreen(*held, room); };
    co_await pushPage(context, std::move(build));
    readRoomsAgain(container);
}

} // namespace velto
