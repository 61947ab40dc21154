#pragma once

#include "models/chat_records.h"

#include <QList>
#include <QString>

#include <functional>

namespace velto {

// How a voter, known to the results by user id, is named in a poll bubble; `kept` is the nickname
// the server keeps for them ("" when none).
using VoterNames = std::function<QString(const QString &userId, const QString &kept)>;

// "나" for me; else the name the room knows them by (the room's title for the other person of a
// one-to-one room, the member's nickname in a group); else, for a voter who has left, the nickname
// the server keeps; else "알 수 없는 사람". Never the id.
[[nodiscard]] QString voterName(const QString &userId, const QString &kept, const QString &myId,
                                const QList<ChatParticipant> &participants);

} // namespace velto
