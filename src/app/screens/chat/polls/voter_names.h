#pragma once

#include "models/chat_records.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// How a voter, known to the results by user id, is named in a poll bubble.
using VoterNames = std::function<QString(const QString &userId)>;

// "나" for me, else the member's nickname, else the id as it came.
[[nodiscard]] QString voterName(const QString &userId, const std::optional<QString> &myId,
                                const QList<GroupMember> &members);

} // namespace velto
