#pragma once

#include "models/event.h"
#include "models/friend.h"

#include <QJsonObject>

// The rows of the friend procedures. A row that cannot be read throws (RowFormatError, or
// std::invalid_argument for a time that cannot be read), and with it the whole reply fails.
namespace velto {

// The colour is left unset: it is the user's own choice, applied later.
[[nodiscard]] Friendship friendshipFromRow(const QJsonObject &row);

// A row of the friendships table.
[[nodiscard]] StoredFriendship storedFriendshipFromRow(const QJsonObject &row);

// A busy-only entry loses its title and memo here too, whatever the server sent.
[[nodiscard]] Event friendEventFromRow(const QJsonObject &row);

} // namespace velto
