#pragma once

#include "models/friend.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// "누구와 대화할까요?": the friends to start a one-to-one room with. The friend tapped, none when
// the sheet was dismissed.
[[nodiscard]] QCoro::Task<std::optional<Friendship>> showNewChatSheet(const QWidget *context);

} // namespace velto
