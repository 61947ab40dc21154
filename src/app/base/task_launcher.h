#pragma once

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <utility>

namespace velto {

// Takes the Korean message of a failure the user should see; a screen passes its snack bar.
using MessageSink = std::function<void(const QString &message)>;

// Starts a task nobody awaits (from a slot, a timer or a socket signal), so that nothing it throws
// can end the program. A UserFacingError hands its message to `sink`; when a `context` is given
// and is destroyed before the task ends, the message is not shown. Whatever is not shown is
// logged under "velto.task".
void launchTask(QCoro::Task<> task, QObject *context = nullptr, MessageSink sink = {});

template <typename T>
void launchTask(QCoro::Task<T> task, QObject *context = nullptr, MessageSink sink = {})
{
    auto discardResult = [](QCoro::Task<T> running) -> QCoro::Task<> { (void)co_await std::move(running); };
    launchTask(discardResult(std::move(task)), context, std::move(sink));
}

} // namespace velto
