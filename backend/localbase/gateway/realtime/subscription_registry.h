#pragma once

#include "channel_subscription.h"

#include <QList>
#include <QMutex>

#include <memory>

namespace velto::gateway {

// The joined channels of every realtime connection. Connections change it on their thread
// before they answer a join, so a change committed after the answer finds the channel; the
// fan-out thread reads a snapshot per batch of changes.
class SubscriptionRegistry
{
public:
    using Snapshot = std::shared_ptr<const QList<ChannelSubscription>>;

    SubscriptionRegistry();

    // Adds the subscription, or replaces the one with its key.
    void put(const ChannelSubscription &subscription);
    void remove(const ChannelKey &key);
    void removeConnection(quint64 connectionId);

    // The channels as they are now; later changes leave it as it is.
    [[nodiscard]] Snapshot snapshot() const;

private:
    // Copies the list, lets the edit change the copy, and publishes it.
    template <typename Edit>
    void change(Edit edit);

    mutable QMutex m_mutex;
    Snapshot m_subscriptions;
};

} // namespace velto::gateway
