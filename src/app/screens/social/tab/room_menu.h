#pragma once

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

enum class RoomMenuChoice { mute, leave };

// The menu sheet of a room in the list: "알림 끄기" or "알림 켜기", and "나가기" for a group or
// "대화 지우기" for a one-to-one room. None when dismissed.
[[nodiscard]] QCoro::Task<std::optional<RoomMenuChoice>> showRoomMenu(const QWidget *context, bool muted, bool group);

} // namespace velto
