#pragma once

#include "models/chat_records.h"
#include "models/micro_date_time.h"
#include "models/poll.h"
#include "models/reactions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <optional>

// Reading the chat procedures' rows into records. A required key that is missing or not text,
// or a key of the wrong type, raises RowFormatError; the payloads never do.
namespace velto::chat_rows {

// A stamp of the chat tables: a zone-less text is UTC. None for null and for anything
// unreadable.
[[nodiscard]] std::optional<MicroDateTime> chatTime(const QJsonValue &value);

// A row of my_conversations.
[[nodiscard]] Conversation dmConversationOf(const QJsonObject &row);
// A row of my_group_conversations.
[[nodiscard]] Conversation groupConversationOf(const QJsonObject &row);
// A row of the messages table; without a readable creation time, the message is from now.
[[nodiscard]] ChatMessage messageOf(const QJsonObject &row);
// A row of group_members.
[[nodiscard]] GroupMember groupMemberOf(const QJsonObject &row);
// A row of message_reactions; none for a kind this program does not know.
[[nodiscard]] std::optional<MessageReaction> reactionOf(const QJsonObject &row);
// The rows of poll_results, one per option.
[[nodiscard]] PollResults pollResultsOf(const QList<QJsonObject> &rows);
// A plan message's row; none when its payload holds no plan.
[[nodiscard]] std::optional<UpcomingPlan> upcomingPlanOf(const QJsonObject &row);

} // namespace velto::chat_rows
