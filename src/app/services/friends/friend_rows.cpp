/*
 * Turns the rows of friend replies into friendships, stored relations and calendar entries. Fields
 * the app cannot do without are read as required and throw when unreadable, while the others fall
 * back to empty text, false or no value. The functions keep no state, so rows can be read in any
 * order.
 */
#include "friend_rows.h"

#include "data/remote/row_fields.h"
#include "data/remote/wire_time.h"

#include <QJsonValue>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using namespace row_fields;

// A word other than "friend" and "incoming" counts as outgoing; it does not throw.
FriendshipState stateOf(const QString &direction)
{
    if (direction == "friend"_L1)
        return FriendshipState::friend_;
    if (direction == "incoming"_L1)
        return FriendshipState::incoming;
    return FriendshipState::outgoing;
}

// Only a hint for the request list: a time that cannot be read is no reason to drop the row.
std::optional<QDateTime> createdAtOf(const QJsonValue &value)
{
    // Covers null and a missing field alike, since the lookup of an absent key gives an undefined
    // value.
    if (!value.isString())
        return std::nullopt;
    try {
        return parseMoment(value.toString()).dateTime();
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

} // namespace

// Only id, direction and other_id are required; a row without a nickname or friend code gives
// empty texts.
Friendship friendshipFromRow(const QJsonObject &row)
{
    return Friendship{
        .id = requiredText(row, u"id"_s),
        .state = stateOf(requiredText(row, u"direction"_s)),
        .otherId = requiredText(row, u"other_id"_s),
        .nickname = textOr(row, u"nickname"_s, QString()),
        .friendCode = textOr(row, u"friend_code"_s, QString()),
        .createdAt = createdAtOf(row.value("created_at"_L1)),
        .color = std::nullopt,
        .birthday = birthdayOf(row.value("birth_month"_L1), row.value("birth_day"_L1)),
    };
}

StoredFriendship storedFriendshipFromRow(const QJsonObject &row)
{
    // Another status, such as "pending", gives false, but a missing one throws.
    return {.id = requiredText(row, u"id"_s), .accepted = requiredText(row, u"status"_s) == "accepted"_L1};
}

Event friendEventFromRow(const QJsonObject &row)
{
    // Decides title, memo and visibility together: a busy-only row titled "Dentist" gives an empty
    // title, and without the flag the title stays.
    const bool busyOnly = flagOr(row, u"busy_only"_s, false);
    return Event{
        .id = requiredText(row, u"event_id"_s),
        .title = busyOnly ? QString() : textOr(row, u"title"_s, QString()),
        .startAt = parseWallClock(requiredText(row, u"start_at"_s)),
        .endAt = parseWallClock(requiredText(row, u"end_at"_s)),
        .allDay = flagOr(row, u"all_day"_s, false),
        .memo = busyOnly ? QString() : textOr(row, u"memo"_s, QString()),
        .visibility = busyOnly ? EventVisibility::busyOnly : EventVisibility::everyone,
        .themeId = std::nullopt,
        .done = flagOr(row, u"done"_s, false),
        .seriesId = std::nullopt,
        .startedAt = optionalWallClock(row, u"started_at"_s),
        .endedAt = optionalWallClock(row, u"ended_at"_s),
    };
}

} // namespace velto
