/*
 * Turns JSON rows from the chat procedures and tables into the records the chat models use, with
 * one free function for each row shape. Identifying keys go through requiredText, so a row without
 * one stops the read, while fields such as nicknames and flags fall back to a default. Times pass
 * through chatTime and payloads through message_payloads, and both give an empty optional for what
 * they cannot read. Nothing is kept between calls, so the functions can run in any order.
 */
#include "chat_rows.h"

#include "data/remote/row_fields.h"
#include "data/remote/wire_time.h"
#include "message_payloads.h"
#include "models/chat_texts.h"
#include "models/time_range.h"

#include <QVariant>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::chat_rows {

namespace {

using namespace row_fields;

// What rooms of both kinds say about their last message.
void readSummary(const QJsonObject &row, Conversation &room)
{
    room.unread = static_cast<int>(wholeNumberOr(row, u"unread"_s, 0));
    room.lastBody = textOr(row, u"last_body"_s, QString());
    room.lastKind = textOr(row, u"last_kind"_s, MessageKind::text);
    room.lastAt = chatTime(row.value("last_at"_L1));
    room.lastSenderId = optionalText(row, u"last_sender_id"_s);
    room.lastDeleted = flagOr(row, u"last_deleted"_s, false);
}

// A list of texts, or none when the field holds anything else.
[[nodiscard]] std::optional<QStringList> listOrNone(const QJsonObject &row, const QString &key)
{
    // The isArray test comes first, so null, a missing key or a value of another type gives none
    // and never reaches optionalTextList.
    return row.value(key).isArray() ? optionalTextList(row, key) : std::nullopt;
}

} // namespace

std::optional<MicroDateTime> chatTime(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const QString text = value.isString() ? value.toString() : value.toVariant().toString();
    try {
        return parseUtcMoment(text);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

Conversation dmConversationOf(const QJsonObject &row)
{
    // Without can_send the room counts as one the user cannot write to; a group room is writable
    // whatever its row says.
    Conversation room{
        .kind = ConversationKind::dm,
        .id = requiredText(row, u"conversation_id"_s),
        .otherId = textOr(row, u"other_id"_s, QString()),
        .name = textOr(row, u"other_nickname"_s, QString()),
        .canSend = flagOr(row, u"can_send"_s, false),
    };
    readSummary(row, room);
    return room;
}

Conversation groupConversationOf(const QJsonObject &row)
{
    const std::optional<QString> title = optionalText(row, u"title"_s);
    const QStringList nicknames = optionalTextList(row, u"member_nicknames"_s).value_or(QStringList());
    Conversation room{
        .kind = ConversationKind::group,
        .title = title,
        .memberNicknames = nicknames,
        .id = requiredText(row, u"conversation_id"_s),
        .memberIds = optionalTextList(row, u"member_ids"_s).value_or(QStringList()),
        .name = title.value_or(autoGroupName(nicknames)),
        .canSend = true,
    };
    readSummary(row, room);
    return room;
}

ChatMessage messageOf(const QJsonObject &row)
{
    (void)requiredText(row, u"conversation_id"_s);
    const QString kind = textOr(row, u"kind"_s, MessageKind::text);
    const QJsonValue payload = row.value("payload"_L1);
    // Only presence counts: a deleted_at that holds unreadable text still marks the message
    // deleted, since it is never parsed as a time.
    const QJsonValue deletedAt = row.value("deleted_at"_L1);
    const std::optional<MicroDateTime> createdAt = chatTime(row.value("created_at"_L1));
    // Card and plan are tried whatever the kind. A plan payload has a title, start and end too, so
    // it fills both fields, and a filled card alone does not prove a card message.
    return ChatMessage{
        .id = requiredText(row, u"id"_s),
        .senderId = requiredText(row, u"sender_id"_s),
        .body = textOr(row, u"body"_s, QString()),
        .createdAt = createdAt ? *createdAt : MicroDateTime(veltoNow()),
        .kind = kind,
        .deleted = !deletedAt.isNull() && !deletedAt.isUndefined(),
        .card = message_payloads::cardOf(payload),
        .plan = message_payloads::planOf(payload),
        .poll = kind == MessageKind::poll ? message_payloads::pollOf(payload) : std::nullopt,
    };
}

GroupMember groupMemberOf(const QJsonObject &row)
{
    return GroupMember{
        .userId = requiredText(row, u"user_id"_s),
        .nickname = textOr(row, u"nickname"_s, QString()),
        .readAt = chatTime(row.value("last_read_at"_L1)),
        .isMe = flagOr(row, u"is_me"_s, false),
    };
}

std::optional<MessageReaction> reactionOf(const QJsonObject &row)
{
    // Both ids are checked before the kind, so a row without one raises even if its kind is
    // unknown.
    const QString messageId = requiredText(row, u"message_id"_s);
    const QString userId = requiredText(row, u"user_id"_s);
    const std::optional<QString> kindName = optionalText(row, u"kind"_s);
    const std::optional<ReactionKind> kind = kindName ? ReactionKind::fromName(*kindName) : std::nullopt;
    if (!kind)
        return std::nullopt;
    return MessageReaction{.messageId = messageId, .userId = userId, .kind = *kind};
}

PollResults pollResultsOf(const QList<QJsonObject> &rows)
{
    PollResults results;
    for (const QJsonObject &row : rows) {
        const QString optionId = requiredText(row, u"option_id"_s);
        // Kept optional so that a row without a voter list stays distinct from one whose list is
        // empty.
        const std::optional<QStringList> voters = listOrNone(row, u"voters"_s);
        results.results.insert(optionId, PollOptionResult{
                                             .voteCount = static_cast<int>(wholeNumberOr(row, u"vote_count"_s, 0)),
                                             .mine = row.value("mine"_L1) == QJsonValue(true),
                                             .voters = voters,
                                         });
        // The names line up with the voters.
        const QStringList names = listOrNone(row, u"voter_names"_s).value_or(QStringList());
        // The shorter list ends the pairing: three voters with two names store two names. Testing
        // voters first keeps the loop off an empty optional.
        for (qsizetype at = 0; voters && at < voters->size() && at < names.size(); ++at)
            results.voterNames.insert(voters->at(at), names.at(at));
        // Each row may repeat the total and the last number read wins: 3, null, 4 leaves 4. If no
        // row has a number, voterTotal keeps its initial value.
        if (row.value("voter_total"_L1).isDouble())
            results.voterTotal = static_cast<int>(requiredWholeNumber(row, u"voter_total"_s));
    }
    return results;
}

std::optional<UpcomingPlan> upcomingPlanOf(const QJsonObject &row)
{
    const QString id = requiredText(row, u"id"_s);
    const QString conversationId = requiredText(row, u"conversation_id"_s);
    const QString senderId = requiredText(row, u"sender_id"_s);
    // An unreadable plan drops the row, but only after its ids were checked.
    const std::optional<PlanProposal> plan = message_payloads::planOf(row.value("payload"_L1));
    if (!plan)
        return std::nullopt;
    return UpcomingPlan{.id = id,
                        .conversationId = conversationId,
                        .senderId = senderId,
                        .title = plan->title,
                        .start = plan->start,
                        .end = plan->end,
                        .acceptedIds = plan->acceptedBy};
}

} // namespace velto::chat_rows
