#pragma once

#include "state/state.h"

// What the home shell shows of the chat.
namespace velto {

// How many messages wait unread over all rooms: the sum over the room list once the chat service
// is part of the program. Without a chat service there is nothing unread.
extern const state::Holder<int> unreadTotalProvider;

} // namespace velto
