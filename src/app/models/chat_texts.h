#pragma once

#include "chat_records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velto {

// The text copied or quoted for a message: a one-line summary of a card, plan or poll, else the body.
[[nodiscard]] QString messageCopyText(const ChatMessage &message);

// The time of a room's last message in the room list: the clock today (or later), "어제", else the date.
[[nodiscard]] QString conversationTimeLabel(const QDateTime &time, const QDateTime &now);

// An unread count as badges write it: "1" to "99", then "99+".
[[nodiscard]] QString unreadCountText(int count);

// The name of a group room without a title, built from its members' nicknames.
[[nodiscard]] QString autoGroupName(const QStringList &nicknames);

} // namespace velto
