#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velto {

// One result that any number of coroutines await, such as a renewal shared by every request that
// asks meanwhile. They resume inside resolve() or fail(), so none is left waiting for a turn of the
// event loop that may not come any more. Copies share one result.
template <typename T>
class SharedResult
{
public:
    void resolve(T value)
    {
        finish([&](State &state) { state.value = std::move(value); });
    }
    void fail(std::exception_ptr error)
    {
        finish([&](State &state) { state.error = std::move(error); });
    }

    [[nodiscard]] auto operator co_await() const
    {
        struct Awaiter {
            std::shared_ptr<State> state;
            [[nodiscard]] bool await_ready() const noexcept { return state->value || state->error; }
            void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.push_back(waiter); }
            T await_resume() const
            {
                if (state->error)
                    std::rethrow_exception(state->error);
                return *state->value;
            }
        };
        return Awaiter{m_state};
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    template <typename Set>
    void finish(Set set)
    {
        set(*m_state);
        for (const std::coroutine_handle<> waiter : std::exchange(m_state->waiters, {}))
            waiter.resume();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velto
