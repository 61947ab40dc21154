#pragma once

#include "models/chat_payloads.h"
#include "models/poll.h"
#include "models/send_ids.h"
#include "state/state.h"
#include "widgets/frame/screen_action.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// The ids of a room's card and poll sends while it is open: one sent again after a failure goes
// under the failed send's id, so the server keeps one copy of it. (A text's id stays with the
// text the input bar puts back.)
struct RoomSendIds {
    SendIds<EventCard> cards;
    SendIds<PollDraft> polls;
};

// The input bar's two attachments, as actions of the room: each opens its sheet over `room` and
// sends what was picked to the room `roomId`. Nothing is sent once the room has closed or without
// a chat service; a failed send is told in the room's message bar. The message itself arrives
// through the room's message stream.

// One of my events as a card, in its theme's colour.
ScreenAction sendPickedEvent(QWidget *room, state::Container &container, QString roomId,
                             std::shared_ptr<RoomSendIds> ids);
// A poll from the poll composer.
ScreenAction sendNewPoll(QWidget *room, state::Container &container, QString roomId, std::shared_ptr<RoomSendIds> ids);

} // namespace velto
