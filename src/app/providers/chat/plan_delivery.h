#pragma once

#include "models/chat_payloads.h"
#include "models/plan_rules.h"
#include "models/send_ids.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

class ChatService;

namespace state {
class Container;
} // namespace state

// Where one send of the plan sheet goes.
struct PlanDestination {
    PlanTarget target = PlanTarget::each;
    // each: the selected friends in order; group: every friend of the sheet, for a new group.
    QStringList friendIds;
    // group: the chosen room, or the marker of a new group.
    QString room;
    QString title;
};

// How far a send went: the rooms reached, and the message for the user when it stopped early.
struct PlanDelivery {
    int reached = 0;
    std::optional<QString> failure;
};

// What the sends of one plan sheet did, kept across its retries.
struct PlanSends {
    // The friends who have the plan.
    QStringList reachedFriends;
    // The ids of the plan's sends, by room and plan.
    SendIds<std::pair<QString, PlanProposal>> ids;
    // The sending of each plan: its messages to every room, retries included, are one for the
    // proposer's calendar.
    SendIds<PlanProposal> sendings;
};

// Sends the proposal strictly one call after another: per friend the one-to-one room, then the
// plan; or the group (made first when new), then the plan. The first failure ends it. Friends in
// `sends` already have the plan and are not sent it again; each friend reached now is added, so a
// retry after a partial failure reaches nobody twice, and the plan goes to a room again under the
// id of its failed send, so a send stored after all is not stored twice. The proposal goes to every
// room under one sending id, the same on a retry, until a send reaches every room. After a send that
// reached every room the room list is fetched again. It runs to its end even when nobody waits for it.
[[nodiscard]] QCoro::Task<PlanDelivery> deliverPlan(std::shared_ptr<ChatService> chat, state::Container &container,
                                                    PlanProposal plan, PlanDestination destination,
                                                    std::shared_ptr<PlanSends> sends);

} // namespace velto
