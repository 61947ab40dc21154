#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace velto {

class Connection;

// One unit of work for the database worker.
class DatabaseJob
{
public:
    virtual ~DatabaseJob() = default;
    // On the worker, with the open connection. Throwing fails the job.
    virtual void run(Connection &connection) = 0;
    // On the worker, when opening the connection or run() failed.
    virtual void fail(std::exception_ptr error) = 0;
    // On the application thread, after the change hub has heard of the job's committed writes.
    virtual void complete() = 0;
};

// A job whose result, or error, a coroutine awaits. The worker stores the outcome; complete()
// resumes the awaiting coroutine on the application thread, so a writer continues only after
// the watches have been told about its write.
template <typename T>
class PromiseJob final : public DatabaseJob
{
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

public:
    explicit PromiseJob(std::function<T(Connection &)> work) : m_work(std::move(work)) {}

    void run(Connection &connection) override
    {
        if constexpr (std::is_void_v<T>) {
            m_work(connection);
            m_value = true;
        } else {
            m_value = m_work(connection);
        }
    }
    void fail(std::exception_ptr error) override { m_error = std::move(error); }
    void complete() override
    {
        m_completed = true;
        if (m_waiter)
            std::exchange(m_waiter, {}).resume();
    }

    // Awaitable once, from the application thread.
    [[nodiscard]] auto outcome()
    {
        struct Awaiter {
            PromiseJob &job;
            bool await_ready() const noexcept { return job.m_completed; }
            void await_suspend(std::coroutine_handle<> waiter) noexcept { job.m_waiter = waiter; }
            T await_resume() { return job.take(); }
        };
        return Awaiter{*this};
    }

private:
    T take()
    {
        if (m_error)
            std::rethrow_exception(m_error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_value);
    }

    std::function<T(Connection &)> m_work;
    // Written on the worker; read on the application thread after complete(), which the event
    // queue orders after the write.
    std::optional<Stored> m_value;
    std::exception_ptr m_error;
    // Application thread only.
    bool m_completed = false;
    std::coroutine_handle<> m_waiter;
};

} // namespace velto
