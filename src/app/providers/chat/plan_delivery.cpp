/*
 * Sends one plan either to each selected friend's one-to-one room or to a single group, one
 * awaited call at a time. deliverPlan picks the branch, and both branches end in sendTo, which
 * takes its ids from the shared PlanSends and settles them after success. A SyncException becomes
 * a count and a message in the returned PlanDelivery; other exceptions pass on to the awaiter. A
 * retry must be given the same PlanSends, or the progress and ids of the first try are lost.
 */
#include "plan_delivery.h"

#include "chat_state_providers.h"
#include "data/sync_exception.h"
#include "services/chat/chat_service.h"
#include "state/state.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Every argument of an awaited call below is a local moved in: GCC 12 destroys temporaries of a
// co_await expression twice.

// The plan to one room, under the id of an earlier send of it that did not go through.
[[nodiscard]] QCoro::Task<> sendTo(ChatService &chat, QString room, const PlanProposal &plan, PlanSends &sends)
{
    // The key copies the room before the room is moved into the call, because it is needed again
    // afterwards.
    std::pair<QString, PlanProposal> sent{room, plan};
    QString id = sends.ids.idFor(sent);
    QString sending = sends.sendings.idFor(plan);
    PlanProposal proposal = plan;
    co_await chat.sendPlan(std::move(room), std::move(proposal), std::move(id), std::move(sending));
    // Reached only when the send did not throw, so a failed send leaves its id to be found by the
    // next try.
    sends.ids.sent(sent);
}

[[nodiscard]] QCoro::Task<int> sendToEach(ChatService &chat, const PlanProposal &plan, const QStringList &friendIds,
                                          PlanSends &sends)
{
    for (const QString &friendId : friendIds) {
        if (sends.reachedFriends.contains(friendId))
            continue;
        QString other = friendId;
        QString room = co_await chat.openDm(std::move(other));
        co_await sendTo(chat, std::move(room), plan, sends);
        // Added only after the send, so a friend whose room opened but whose plan failed is tried
        // again.
        sends.reachedFriends.append(friendId);
    }
    // Counts earlier tries too: with three friends, one reached before and two now, the answer is
    // 3.
    co_return static_cast<int>(sends.reachedFriends.size());
}

[[nodiscard]] QCoro::Task<int> sendToGroup(ChatService &chat, const PlanProposal &plan,
                                           const PlanDestination &destination, PlanSends &sends)
{
    QString room = destination.room;
    if (room == QStringView(kNewGroupRoom)) {
        QStringList members = destination.friendIds;
        std::optional<QString> title = destination.title;
        room = co_await chat.createGroup(std::move(members), std::move(title));
    }
    co_await sendTo(chat, std::move(room), plan, sends);
    co_return 1;
}

} // namespace

QCoro::Task<PlanDelivery> deliverPlan(std::shared_ptr<ChatService> chat, state::Container &container, PlanProposal plan,
                                      PlanDestination destination, std::shared_ptr<PlanSends> sends)
{
    PlanDelivery delivery;
    try {
        if (destination.target == PlanTarget::each)
            delivery.reached = co_await sendToEach(*chat, plan, destination.friendIds, *sends);
        else
            delivery.reached = co_await sendToGroup(*chat, plan, destination, *sends);
    } catch (const SyncException &failure) {
        // The throw skipped the assignment of reached, so the count comes from the shared list. A
        // group stays at 0 and shows the plain failure message.
        if (destination.target == PlanTarget::each)
            delivery.reached = static_cast<int>(sends->reachedFriends.size());
        delivery.failure = delivery.reached == 0
                               ? failure.message()
                               : QString::number(delivery.reached) + u"곳에 보냈고 나머지는 보내지 못했어요. ("_s +
                                     failure.message() + u')';
        co_return delivery;
    }
    // Settled only once every room was reached; the early return above keeps the sending id for a
    // retry.
    sends->sendings.sent(plan);
    container.invalidate(conversationsProvider);
    co_return delivery;
}

} // namespace velto
