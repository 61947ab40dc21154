#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

namespace state {
class Container;
} // namespace state

// A room to show, as the screens that lead into a chat know it.
struct ChatRoomRequest {
    QString conversationId;
    QString otherUserId; // empty for a group
    QString title;
    bool isGroup = false;
    bool canSend = true;
    std::optional<QString> focusMessageId;
    std::optional<QString> groupName;
};

// Pushes the room's page and ends once the user has left it, the room list and the upcoming plans
// read again for what the visit changed.
[[nodiscard]] QCoro::Task<> openChatRoom(const QWidget *context, state::Container &container, ChatRoomRequest room);

} // namespace velto
