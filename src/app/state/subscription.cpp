/*
 * Ties a listener's registration to one movable owner: moving empties the source, and destruction
 * or assignment cancels what was held.
 */
#include "state/subscription.h"

#include "state/graph.h"
#include "state/listener.h"

#include <utility>

namespace velto::state {

Subscription::Subscription(std::shared_ptr<detail::ListenerBase> listener) : m_listener(std::move(listener)) {}

Subscription::Subscription(Subscription &&other) noexcept : m_listener(std::exchange(other.m_listener, nullptr)) {}

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_listener = std::exchange(other.m_listener, nullptr);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    // Emptied first, so a repeated or nested cancel() finds nothing, while the local pointer keeps
    // the listener alive during its removal.
    const std::shared_ptr<detail::ListenerBase> listener = std::exchange(m_listener, nullptr);
    if (listener && listener->node() != nullptr)
        listener->node()->graph().removeListener(*listener);
}

} // namespace velto::state
