#pragma once

#include <QCoro/QCoroTask>

#include <utility>

namespace velto {

// Runs a task that nobody awaits, from a timer or a socket signal. Whatever it raises ends
// here: an exception must never reach the event loop. The task guards its own object.
inline void runDetached(QCoro::Task<> task)
{
    [](QCoro::Task<> running) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (...) {
        }
    }(std::move(task));
}

} // namespace velto
