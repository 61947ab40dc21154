/*
 * Reduces the program's room list to what the social tab shows, in pure functions without shared
 * state. visibleRooms drops hidden rooms first; shownRooms then narrows that result by the search
 * text, and roomPeople draws names and colours from it. The order of the incoming list is kept
 * throughout.
 */
#include "social_rooms.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] bool isHidden(const Conversation &room, const OrderedMap<QString, qint64> &hidden)
{
    // A room nobody hid stops here. Past this line a one-to-one room hidden at 1000 ms stays
    // hidden with a last message at 1000 and returns with one at 1001.
    if (room.isGroup() || !hidden.contains(room.id))
        return false;
    // Microseconds past the millisecond are dropped: a message in the millisecond of hiding
    // stays hidden with it.
    return !room.lastAt || room.lastAt->dateTime().toMSecsSinceEpoch() <= hidden.value(room.id);
}

[[nodiscard]] bool matches(const Conversation &room, const QString &query)
{
    if (room.name.contains(query))
        return true;
    // One-to-one rooms are searched by name alone; a group without a nickname list counts as
    // having none.
    const QStringList nicknames = room.isGroup() ? room.memberNicknames.value_or(QStringList{}) : QStringList{};
    return std::any_of(nicknames.cbegin(), nicknames.cend(),
                       [&query](const QString &nickname) { return nickname.contains(query); });
}

} // namespace

QList<Conversation> visibleRooms(const QList<Conversation> &rooms, const OrderedMap<QString, qint64> &hidden)
{
    QList<Conversation> visible;
    visible.reserve(rooms.size());
    std::copy_if(rooms.cbegin(), rooms.cend(), std::back_inserter(visible),
                 [&hidden](const Conversation &room) { return !isHidden(room, hidden); });
    return visible;
}

QList<Conversation> shownRooms(const QList<Conversation> &visible, const QString &searchText)
{
    const QString query = searchText.trimmed();
    // With four visible rooms the text is ignored, so text left over from a longer list cannot
    // hide rooms.
    if (visible.size() < kRoomSearchFrom || query.isEmpty())
        return visible;
    QList<Conversation> shown;
    std::copy_if(visible.cbegin(), visible.cend(), std::back_inserter(shown),
                 [&query](const Conversation &room) { return matches(room, query); });
    return shown;
}

RoomPeople roomPeople(const QList<Conversation> &visible, const QString &myId, const FriendColors &colors)
{
    RoomPeople people;
    people.insert(myId, {.name = u"나"_s, .color = std::nullopt});
    const auto colored = [&colors](const QString &id, const QString &name) {
        return RoomPerson{.name = name, .color = friendColorIn(colors, id)};
    };
    for (const Conversation &room : visible) {
        if (!room.isGroup()) {
            // Skipping myId keeps the entry made above. insert replaces, so this name also wins
            // over a nickname from an earlier group.
            if (!room.otherId.isEmpty() && room.otherId != myId)
                people.insert(room.otherId, colored(room.otherId, room.name));
            continue;
        }
        const QStringList ids = room.memberIds.value_or(QStringList{});
        const QStringList nicknames = room.memberNicknames.value_or(QStringList{});
        for (qsizetype i = 0; i < ids.size(); ++i) {
            // The two lists are paired by position; where nicknames is shorter, value(i) gives an
            // empty name instead of failing.
            if (!people.contains(ids.at(i)))
                people.insert(ids.at(i), colored(ids.at(i), nicknames.value(i)));
        }
    }
    return people;
}

} // namespace velto
