#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// What can be done with one message, as the long press on it offers.
enum class MessageMenuChoice { copy, unread, pin, unpin, remove, report, block };

// The menu sheet of a message: "복사"; on mine "안 읽은 사람"; "공지" or, on the pinned one, "공지
// 해제"; on mine "삭제", on others' "신고" and "이 사람 차단". None when dismissed.
[[nodiscard]] QCoro::Task<std::optional<MessageMenuChoice>> showMessageMenu(const QWidget *context, bool mine,
                                                                            bool pinned);

} // namespace velto
