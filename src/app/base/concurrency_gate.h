#pragma once

#include <coroutine>
#include <deque>
#include <memory>

namespace velto {

// Lets at most a fixed number of tasks through at once; the others wait in the order they came.
// A pass frees its place when it is destroyed, handing it straight to the task that waited
// longest. Passes may outlive the gate.
class ConcurrencyGate
{
    struct State {
        int free = 0;
        std::deque<std::coroutine_handle<>> waiting;
    };

public:
    class Pass
    {
    public:
        explicit Pass(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        Pass(Pass &&other) noexcept = default;
        Pass &operator=(Pass &&other) noexcept;
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;
        ~Pass();

    private:
        void release();

        std::shared_ptr<State> m_state;
    };

    explicit ConcurrencyGate(int limit);

    // co_await gives a Pass once a place is free.
    [[nodiscard]] auto enter()
    {
        struct Entry {
            std::shared_ptr<State> state;
            [[nodiscard]] bool await_ready() const noexcept
            {
                if (state->free == 0)
                    return false;
                --state->free;
                return true;
            }
            void await_suspend(std::coroutine_handle<> waiter) const { state->waiting.push_back(waiter); }
            [[nodiscard]] Pass await_resume() const { return Pass(state); }
        };
        return Entry{m_state};
    }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velto
