#pragma once

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

// The writes into rooms that the room list follows: each writes through the chat service and then
// has the list read again, whether or not the screen that started it is still shown. Without the
// service (nobody signed in) they do nothing. A failure passes on to the caller.

// Awaits a write into a room (a message, card or poll sent), then has the room list read again:
// the room's row follows what was sent, though the list may have been read while the write was on
// its way (the room closed meanwhile).
[[nodiscard]] QCoro::Task<> refreshingRooms(state::Container &container, QCoro::Task<> write);

// Marks the room read. A mark that did not go is sent again with the next visit, so its failure
// is nobody's concern: the list is then left as it is.
[[nodiscard]] QCoro::Task<> markRoomRead(state::Container &container, QString conversationId);

// The one-to-one room with the person, made when there is none yet; none without the service.
[[nodiscard]] QCoro::Task<std::optional<QString>> openDirectRoom(state::Container &container, QString otherUserId);

// A new group of the members, under its name or none for the automatic one; none without the
// service.
[[nodiscard]] QCoro::Task<std::optional<QString>> createGroupRoom(state::Container &container, QStringList memberIds,
                                                                  std::optional<QString> name);

[[nodiscard]] QCoro::Task<> leaveGroupRoom(state::Container &container, QString conversationId);

[[nodiscard]] QCoro::Task<> addGroupRoomMembers(state::Container &container, QString conversationId,
                                                QStringList memberIds);

// No name for the automatic one.
[[nodiscard]] QCoro::Task<> renameGroupRoom(state::Container &container, QString conversationId,
                                            std::optional<QString> name);

// What a failed room write tells when its failure carries no message of its own: network trouble.
[[nodiscard]] QString roomWriteFailureText();

// Has the room list and the upcoming plans read again: after a visit to a room, which may have
// changed either (a read mark, a plan accepted), and when the user asks.
void readRoomsAgain(state::Container &container);

// Reads the room list and the upcoming plans again and waits for the room list. Its failure is no
// message: the list keeps what it showed, and another pull asks again.
[[nodiscard]] QCoro::Task<> fetchRoomsAgain(state::Container &container);

} // namespace velto
