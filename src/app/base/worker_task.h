#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace velto::detail {

template <typename R>
using WorkerOutcome = std::conditional_t<std::is_void_v<R>, std::exception_ptr, std::variant<R, std::exception_ptr>>;

template <typename R>
[[nodiscard]] QCoro::Task<R> workerResult(QFuture<WorkerOutcome<R>> future)
{
    WorkerOutcome<R> outcome = co_await future;
    if constexpr (std::is_void_v<R>) {
        if (outcome)
            std::rethrow_exception(outcome);
    } else {
        if (outcome.index() == 1)
            std::rethrow_exception(std::get<1>(outcome));
        co_return std::get<0>(std::move(outcome));
    }
}

} // namespace velto::detail

namespace velto {

// Runs `work` on a thread of the global pool at once and continues on the awaiting thread with
// its result; whatever `work` throws is raised there, as it was thrown. `work` gets its own
// copies of everything it captures and must touch nothing the calling thread uses.
// In a coroutine, name the lambda before awaiting this: GCC 12 destroys a capturing lambda made
// inside a co_await expression twice.
template <typename F>
[[nodiscard]] QCoro::Task<std::invoke_result_t<F &>> onWorkerThread(F work)
{
    using R = std::invoke_result_t<F &>;
    using Outcome = detail::WorkerOutcome<R>;
    return detail::workerResult<R>(QtConcurrent::run([work = std::move(work)]() mutable -> Outcome {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                return nullptr;
            } else {
                return Outcome(std::in_place_index<0>, work());
            }
        } catch (...) {
            if constexpr (std::is_void_v<R>)
                return std::current_exception();
            else
                return Outcome(std::in_place_index<1>, std::current_exception());
        }
    }));
}

} // namespace velto
