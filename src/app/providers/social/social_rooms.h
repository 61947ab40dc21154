#pragma once

#include "base/ordered_map.h"
#include "models/chat_records.h"
#include "services/prefs/friend_color_prefs.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// The colour a person is drawn in; none for the user, who is drawn in the palette's accent.
using PersonColor = std::optional<QColor>;

// A person as the room list names and colours them.
struct RoomPerson {
    QString name;
    PersonColor color;

    friend bool operator==(const RoomPerson &, const RoomPerson &) = default;
};

using RoomPeople = QHash<QString, RoomPerson>;

// The room list starts offering a search from this many visible rooms.
inline constexpr int kRoomSearchFrom = 5;

// The rooms in their order without the hidden one-to-one rooms: those hidden (ms since the epoch)
// at or after their last message, to the whole millisecond, and those without any message. A new
// message brings a room back; group rooms never hide.
[[nodiscard]] QList<Conversation> visibleRooms(const QList<Conversation> &rooms,
                                               const OrderedMap<QString, qint64> &hidden);

// The visible rooms whose name, or a member's nickname, holds the trimmed text (case counts);
// all of them below kRoomSearchFrom rooms or for an empty text.
[[nodiscard]] QList<Conversation> shownRooms(const QList<Conversation> &visible, const QString &searchText);

// The user as "나", then the other user of each one-to-one room by the room's name (a later
// room wins), then group members by their nicknames where nobody named them yet.
[[nodiscard]] RoomPeople roomPeople(const QList<Conversation> &visible, const QString &myId,
                                    const FriendColors &colors);

} // namespace velto
