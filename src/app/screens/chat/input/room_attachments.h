#pragma once

#include "state/state.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

namespace velto {

// The input bar's two attachments, as the room runs them: each opens its sheet over `room` and
// sends what was picked to the room `roomId`. Nothing is sent once the room has closed or without
// a chat service; a failed send throws, for the room's action to report. The message itself
// arrives through the room's message stream.

// One of my events as a card, in its theme's colour.
QCoro::Task<> sendPickedEvent(const QWidget *room, state::Container &container, QString roomId);
// A poll from the poll composer.
QCoro::Task<> sendNewPoll(const QWidget *room, state::Container &container, QString roomId);

} // namespace velto
