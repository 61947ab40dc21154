#pragma once

#include <memory>

namespace velto::state::detail {
class ListenerBase;
} // namespace velto::state::detail

namespace velto::state {

// A listener of a provider. It ends when this object is destroyed or cancelled; while it lasts, it
// keeps an auto-disposed provider alive.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::ListenerBase> listener);
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription();

    void cancel();

private:
    std::shared_ptr<detail::ListenerBase> m_listener;
};

} // namespace velto::state
