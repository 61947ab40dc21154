#pragma once

#include <QPointer>

#include <QCoro/QCoroTask>

namespace velto {

class MessageBar;

// Awaits a change through the photo service: a failure meant for the user (the backend's, the
// local store's) shows its message in `messages` (while that exists) instead of ending the caller.
// Whether the change went through.
[[nodiscard]] QCoro::Task<bool> reportingFailure(QCoro::Task<> change, QPointer<MessageBar> messages);

} // namespace velto
