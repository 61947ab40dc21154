#pragma once

#include <QPointer>
#include <QWidget>

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace velto::detail {

// Ends an action whose screen went while it waited. Only the action's own promise catches it.
struct ScreenGone {
};

template <typename A>
concept MemberCoAwait = requires(A &awaitable)
{
    awaitable.operator co_await();
};
template <typename A>
concept FreeCoAwait = requires(A &awaitable)
{
    operator co_await(awaitable);
};

template <typename A>
[[nodiscard]] decltype(auto) awaiterOf(A &awaitable)
{
    if constexpr (MemberCoAwait<A>)
        return awaitable.operator co_await();
    else if constexpr (FreeCoAwait<A>)
        return operator co_await(awaitable);
    else
        return (awaitable);
}

// An await inside a screen action: it resumes the action only while the screen exists.
template <typename A>
class GuardedAwait
{
public:
    GuardedAwait(const QPointer<QWidget> &screen, A &&awaitable)
        : m_screen(screen), m_awaitable(std::forward<A>(awaitable)), m_awaiter(awaiterOf(m_awaitable))
    {
    }
    GuardedAwait(const GuardedAwait &) = delete;
    GuardedAwait &operator=(const GuardedAwait &) = delete;

    [[nodiscard]] bool await_ready() { return m_awaiter.await_ready(); }
    template <typename Handle>
    decltype(auto) await_suspend(Handle waiter)
    {
        return m_awaiter.await_suspend(waiter);
    }
    decltype(auto) await_resume()
    {
        if (m_screen.isNull())
            throw ScreenGone{};
        return m_awaiter.await_resume();
    }

private:
    using Stored = std::conditional_t<std::is_lvalue_reference_v<A>, A, std::remove_cvref_t<A>>;
    using Awaiter = decltype(awaiterOf(std::declval<std::remove_reference_t<Stored> &>()));

    QPointer<QWidget> m_screen;
    Stored m_awaitable;
    Awaiter m_awaiter;
};

// The screen an action belongs to: the object of a member function, else the first argument,
// which may follow a lambda's closure. A closure with captures is refused: they would die before
// the action resumes.
template <typename First, typename... Rest>
[[nodiscard]] QWidget *screenAmong(First &first, Rest &...rest)
{
    using Type = std::remove_cvref_t<First>;
    if constexpr (std::is_base_of_v<QWidget, Type>) {
        return &first;
    } else if constexpr (std::is_pointer_v<Type> && std::is_base_of_v<QWidget, std::remove_pointer_t<Type>>) {
        return first;
    } else {
        static_assert(std::is_class_v<Type> && std::is_empty_v<Type> && sizeof...(Rest) > 0,
                      "a screen action takes its screen first, after a lambda's closure that captures nothing");
        return screenAmong(rest...);
    }
}

// Where a failure of an action goes: a failure meant for the user to its screen's message bar.
void reportActionFailure(QWidget *screen, std::exception_ptr failure);

} // namespace velto::detail

namespace velto {

// A step of a screen that goes on after awaits: the return type of a screen's member coroutine,
// or of a function or capture-less lambda that takes the screen first. Every co_await in it goes on
// only while the screen exists; once the screen is gone the action ends at that await, its locals
// destroyed in order, so no step after an await can touch a destroyed widget. It starts at once and
// nobody awaits it. A failure it lets through shows its Korean message in the screen's message bar,
// replacing the one on screen; any other failure ends it quietly.
//
// Keep `catch (...)` out of actions: the end of a gone screen passes through as an exception.
class ScreenAction
{
public:
    class promise_type
    {
    public:
        template <typename... Args>
        explicit promise_type(Args &&...args) : m_screen(detail::screenAmong(args...))
        {
        }

        [[nodiscard]] ScreenAction get_return_object() const noexcept { return {}; }
        [[nodiscard]] std::suspend_never initial_suspend() const noexcept { return {}; }
        [[nodiscard]] std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const;

        template <typename A>
        [[nodiscard]] detail::GuardedAwait<A> await_transform(A &&awaitable) const
        {
            return detail::GuardedAwait<A>(m_screen, std::forward<A>(awaitable));
        }

    private:
        QPointer<QWidget> m_screen;
    };
};

} // namespace velto
