/*
 * Holds the joined channels in a shared list that is never edited in place. Each edit goes through
 * change, which swaps in an edited copy under the mutex; a reader holds the lock only while it
 * copies the pointer and then walks its list unlocked.
 */
#include "subscription_registry.h"

#include <QMutexLocker>

#include <algorithm>

namespace velto::gateway {

// Starts from an empty list, not a null pointer, because change dereferences it.
SubscriptionRegistry::SubscriptionRegistry() : m_subscriptions(std::make_shared<const QList<ChannelSubscription>>()) {}

template <typename Edit>
void SubscriptionRegistry::change(Edit edit)
{
    // The lock covers copy, edit and swap together. Otherwise two edits could start from the same
    // list, and the later swap would lose the earlier edit.
    const QMutexLocker locker(&m_mutex);
    auto edited = std::make_shared<QList<ChannelSubscription>>(*m_subscriptions);
    edit(*edited);
    m_subscriptions = std::move(edited);
}

void SubscriptionRegistry::put(const ChannelSubscription &subscription)
{
    change([&](QList<ChannelSubscription> &subscriptions) {
        const auto found =
            std::find_if(subscriptions.begin(), subscriptions.end(),
                         [&](const ChannelSubscription &entry) { return entry.key == subscription.key; });
        if (found == subscriptions.end()) {
            subscriptions.append(subscription);
        } else {
            *found = subscription;
        }
    });
}

void SubscriptionRegistry::remove(const ChannelKey &key)
{
    change([&](QList<ChannelSubscription> &subscriptions) {
        subscriptions.removeIf([&](const ChannelSubscription &entry) { return entry.key == key; });
    });
}

void SubscriptionRegistry::removeConnection(quint64 connectionId)
{
    change([&](QList<ChannelSubscription> &subscriptions) {
        subscriptions.removeIf(
            [&](const ChannelSubscription &entry) { return entry.key.connectionId == connectionId; });
    });
}

SubscriptionRegistry::Snapshot SubscriptionRegistry::snapshot() const
{
    const QMutexLocker locker(&m_mutex);
    return m_subscriptions;
}

} // namespace velto::gateway
