#pragma once

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

namespace velto {

class MessageBar;

// How a failure's message meets the one on screen.
enum class FailureShown {
    replacing, // takes its place, the program's usual way
    behind,    // waits until it has gone
};

// Tells a failure in `messages`: the Korean message of a failure meant for the user, or `fallback`
// for any other, which carries none of its own and goes to the log as well. For a step that tells
// every failure it catches.
void tellFailure(MessageBar &messages, const std::exception &failure, const QString &fallback,
                 FailureShown shown = FailureShown::replacing);

// Awaits a write and reports it: a failure meant for the user (a `UserFacingError`: the backend's,
// the local store's) shows its message in `messages`, while that exists, instead of ending the
// caller; any other failure passes on. Whether the write went through.
//
// For a step that must finish after its screen has gone (keep the bar before the first await), or
// a screen whose failures queue behind the message on screen; a `ScreenAction` reports failures
// by itself the usual way.
[[nodiscard]] QCoro::Task<bool> reportingFailure(QCoro::Task<> write, QPointer<MessageBar> messages,
                                                 FailureShown shown = FailureShown::replacing);

// reportingFailure into `messages`, for a writer that is handed how to report its writes.
[[nodiscard]] std::function<QCoro::Task<bool>(QCoro::Task<>)> reportingInto(QPointer<MessageBar> messages);

} // namespace velto
