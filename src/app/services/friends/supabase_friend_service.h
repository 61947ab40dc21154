#pragma once

#include "base/concurrency_gate.h"
#include "friend_service.h"

namespace velto {

namespace backend {
class SupabaseClient;
} // namespace backend

// The friend service over the backend project's procedures and its friendships table.
class SupabaseFriendService final : public FriendService
{
public:
    // Entering the friends tab asks for every friend's day at once, up to a hundred reads; the
    // network layer serves six requests to one host at a time and queues the rest, so without a
    // limit here a write the user makes meanwhile would wait behind all of them.
    static constexpr int concurrentEventReads = 4;

    // The client outlives the service.
    explicit SupabaseFriendService(backend::SupabaseClient &client) : m_client(client) {}

    [[nodiscard]] QCoro::Task<QList<Friendship>> list() override;
    [[nodiscard]] ListStream<StoredFriendship> watchStored() override;
    [[nodiscard]] QCoro::Task<FriendRequestResult> requestByCode(QString code) override;
    [[nodiscard]] QCoro::Task<> respond(QString friendshipId, bool accept) override;
    [[nodiscard]] QCoro::Task<> remove(QString friendshipId) override;
    [[nodiscard]] QCoro::Task<QList<Event>> eventsOf(QString friendId, QDate first, QDate last) override;

private:
    backend::SupabaseClient &m_client;
    ConcurrencyGate m_eventReads{concurrentEventReads};
};

} // namespace velto
