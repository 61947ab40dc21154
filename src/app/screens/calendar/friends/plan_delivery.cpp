/*
 * Sends one plan through the chat service, either to friends one by one in their own rooms or once
 * to a group room, and reports how many destinations it reached. deliverPlan picks the helper for
 * the target and turns a SyncException into text for the user. For single friends, the caller's
 * reachedFriends list carries the progress between attempts: passing the same list again skips
 * those already served.
 */
#include "plan_delivery.h"

#include "data/sync_exception.h"
#include "providers/chat/chat_state_providers.h"
#include "services/chat/chat_service.h"
#include "state/state.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Every argument of an awaited call below is a local moved in: GCC 12 destroys temporaries of a
// co_await expression twice.
[[nodiscard]] QCoro::Task<int> sendToEach(ChatService &chat, const PlanProposal &plan, const QStringList &friendIds,
                                          QStringList &reachedFriends)
{
    for (const QString &friendId : friendIds) {
        if (reachedFriends.contains(friendId))
            continue;
        QString other = friendId;
        QString room = co_await chat.openDm(std::move(other));
        PlanProposal proposal = plan;
        co_await chat.sendPlan(std::move(room), std::move(proposal));
        // Recorded only once sendPlan has finished, so a throw from openDm or sendPlan leaves this
        // friend to the next attempt.
        reachedFriends.append(friendId);
    }
    // Counts earlier attempts too: one friend reached before and two now give 3.
    co_return static_cast<int>(reachedFriends.size());
}

[[nodiscard]] QCoro::Task<int> sendToGroup(ChatService &chat, const PlanProposal &plan,
                                           const PlanDestination &destination)
{
    QString room = destination.room;
    if (room == QStringView(kNewGroupRoom)) {
        QStringList members = destination.friendIds;
        std::optional<QString> title = destination.title;
        room = co_await chat.createGroup(std::move(members), std::move(title));
    }
    PlanProposal proposal = plan;
    co_await chat.sendPlan(std::move(room), std::move(proposal));
    co_return 1;
}

} // namespace

QCoro::Task<PlanDelivery> deliverPlan(std::shared_ptr<ChatService> chat, state::Container &container, PlanProposal plan,
                                      PlanDestination destination, std::shared_ptr<QStringList> reachedFriends)
{
    PlanDelivery delivery;
    try {
        if (destination.target == PlanTarget::each)
            delivery.reached = co_await sendToEach(*chat, plan, destination.friendIds, *reachedFriends);
        else
            delivery.reached = co_await sendToGroup(*chat, plan, destination);
    } catch (const SyncException &failure) {
        // The throw skipped the assignment above, so the count is taken from the list. With three
        // friends and a failure at the second it is 1, and the text below says that one was sent
        // and the rest were not.
        if (destination.target == PlanTarget::each)
            delivery.reached = static_cast<int>(reachedFriends->size());
        delivery.failure = delivery.reached == 0
                               ? failure.message()
                               : QString::number(delivery.reached) + u"곳에 보냈고 나머지는 보내지 못했어요. ("_s +
                                     failure.message() + u')';
        co_return delivery;
    }
    container.invalidate(conversationsProvider);
    co_return delivery;
}

} // namespace velto
