#pragma once

#include "models/chat_records.h"
#include "models/reactions.h"
#include "providers/friends/friend_color_providers.h"
#include "widgets/frame/open_route.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// Who reacted to a message and how, with what the room knows of them as it stood on opening.
struct ReactionsDialogSpec {
    QList<MessageReaction> reactions; // in the order shown
    QString myId;
    QString otherId; // the other user of a one-to-one room, "" in a group
    QString title;   // the room's title
    QList<GroupMember> members;
    FriendColors friendColors;
};

// A dialog listing each reaction's author, by name and colour, with the glyph of their kind;
// "닫기" closes it. It does not follow later changes.
[[nodiscard]] QCoro::Task<std::optional<NoResult>> showReactionsDialog(const QWidget *context,
                                                                       ReactionsDialogSpec spec);

} // namespace velto
