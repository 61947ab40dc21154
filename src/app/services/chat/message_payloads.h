#pragma once

#include "models/chat_payloads.h"
#include "models/poll.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// The one wire form of what card, plan and poll messages carry. A payload that does not hold
// the thing asked for gives none; reading never fails.
namespace velto::message_payloads {

// Any payload whose title, start and end are texts, start and end wall clocks.
[[nodiscard]] std::optional<EventCard> cardOf(const QJsonValue &payload);
// As a card, and its accepted list must be there: the server adds it to every plan.
[[nodiscard]] std::optional<PlanProposal> planOf(const QJsonValue &payload);
// The stored form, with options as {id, text}; none without one complete option.
[[nodiscard]] std::optional<Poll> pollOf(const QJsonValue &payload);

[[nodiscard]] QJsonObject cardPayload(const EventCard &card);
// Title, start and end only: the server starts the accepted list itself.
[[nodiscard]] QJsonObject planPayload(const PlanProposal &plan);
// The form sent: the option texts in order.
[[nodiscard]] QJsonObject pollPayload(const PollDraft &draft);

} // namespace velto::message_payloads
