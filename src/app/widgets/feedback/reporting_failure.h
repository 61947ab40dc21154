#pragma once

#include <QPointer>

#include <QCoro/QCoroTask>

namespace velto {

class MessageBar;

// Awaits a write and reports it: a failure meant for the user (a `UserFacingError`: the backend's,
// the local store's) shows its message in `messages`, while that exists, instead of ending the
// caller; any other failure passes on. Whether the write went through.
//
// For a step that must finish after its screen has gone (keep the bar before the first await); a
// `ScreenAction` reports such failures by itself.
[[nodiscard]] QCoro::Task<bool> reportingFailure(QCoro::Task<> write, QPointer<MessageBar> messages);

} // namespace velto
