#pragma once

#include "message_row.h"
#include "providers/chat/chat_room_provider.h"
#include "screens/chat/room/room_look.h"
#include "widgets/lists/keyed_item.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velto {

struct AppTheme;

// The rows of a room's list, oldest first, worked out again only for the messages whose row can
// have changed: the message itself, the one before it (day label, sender line), its unread count,
// its reactions, whether its card was added, and for cards and plans my events. Every other row
// keeps the very item it had, which the list takes as unchanged without comparing what it shows.
// A long room re-read every few seconds thus costs what changed, not its length.
class RoomRows
{
public:
    // The list item showing a row, made with the theme the spec's colours come from.
    using MakeRow = std::function<KeyedItem(const MessageRowSpec &spec, const std::shared_ptr<const AppTheme> &theme)>;

    // `title` names the other person of a one-to-one room as the one who accepted a plan.
    RoomRows(bool isGroup, QString title, MakeRow make);

    [[nodiscard]] QList<KeyedItem> rowsOf(const ChatRoom &room, const RoomLook &look,
                                          std::shared_ptr<const AppTheme> theme);

private:
    // What every row is made with: a change remakes them all.
    struct Shared {
        QString myId;
        QList<std::pair<QString, QString>> nicknames; // sender lines and accepters: id and nickname
        RoomLook look;
        std::shared_ptr<const AppTheme> theme;

        friend bool operator==(const Shared &, const Shared &) = default;
    };

    // One message's row and what it was made from.
    struct Row {
        ChatMessage message;
        QDate day; // the message's local day
        bool oldest = false;
        QDate olderDay;
        QString olderSender;
        int unread = 0;
        bool added = false;
        QList<MessageReaction> reactions;
        std::optional<KeyedItem> item;
    };

    [[nodiscard]] MessageRowSpec specOf(const Row &row, const ChatRoom &room) const;

    bool m_isGroup;
    QString m_title;
    MakeRow m_make;
    std::optional<Shared> m_shared;
    QList<Event> m_events;
    QHash<QString, Row> m_rows;
};

} // namespace velto
