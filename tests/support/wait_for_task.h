#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace velto::test::detail {

template <typename T>
[[nodiscard]] QCoro::Task<> catchingTask(QCoro::Task<T> task, std::optional<T> &result, std::exception_ptr &error)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
}

[[nodiscard]] inline QCoro::Task<> catchingTask(QCoro::Task<> task, std::exception_ptr &error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}

} // namespace velto::test::detail

namespace velto::test {

// Runs a task to its end in a nested event loop and returns its result. QCoro's own waitFor
// never returns when the task throws; here the exception comes out to the test instead.
template <typename T>
T waitForTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(detail::catchingTask(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        QCoro::waitFor(detail::catchingTask(std::move(task), result, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

} // namespace velto::test
