#pragma once

#include "models/chat_records.h"
#include "providers/friends/friend_color_providers.h"
#include "widgets/frame/open_route.h"

#include <QList>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// Who has not read a message yet, each with their colour and name; "안 읽은 사람이 없어요" when
// everyone has.
[[nodiscard]] QCoro::Task<std::optional<NoResult>>
showUnreadPeopleDialog(const QWidget *context, QList<ChatParticipant> people, FriendColors colors);

} // namespace velto
