/*
 * Sends chat operations to server procedures and gives each watched thing its own stream producer.
 * One-off requests pass through the request guard with the chat wordings; where the answer
 * matters, a local coroutine reads it inside that guard, so an unreadable reply is handled like a
 * failed request. The watch methods create a producer as a child of m_streams and return its
 * stream. Messages, the pin and the read time are mapped from the rows of a watched table, while
 * reactions and group members are read anew as whole lists. A reaction the server took is
 * announced on the broadcast that the reaction streams also hold.
 */
#include "supabase_chat_service.h"

#include "chat_rows.h"
#include "data/backend/supabase_client.h"
#include "data/remote/row_fields.h"
#include "data/remote/wire_time.h"
#include "inbox_stream.h"
#include "mapped_rows.h"
#include "message_payloads.h"
#include "pulled_list.h"
#include "room_rows.h"
#include "services/request_guard.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

using backend::SupabaseClient;
using row_fields::rowsOf;

// Pairs a phrase of the server's refusal with the sentence shown for it. "parted by a block" does
// not contain "blocked", so the two block refusals stay apart. The numbers 20 and 2 are fixed in
// the sentences and checked nowhere here, so a changed limit needs a changed text.
constexpr RefusalWording kChatWordings[] = {
    {"group limit"_L1, u"단체방은 최대 20명까지예요"},
    {"need at least 2"_L1, u"친구를 2명 이상 골라 주세요"},
    // An acceptance refused across a block in a group, where messages still go; it tells nothing
    // of who blocked whom.
    {"parted by a block"_L1, u"이 약속에는 참석할 수 없어요"},
    {"blocked"_L1, u"이 대화방에는 메시지를 보낼 수 없어요"},
    {"not friends"_L1, u"친구가 아니라서 메시지를 보낼 수 없어요"},
};

// Periods for the pull plans of the reaction and member streams: a minute holds twelve periods of
// 5 s for reactions and six of 10 s for members.
constexpr std::chrono::milliseconds kReactionsPeriod = 5s;
constexpr std::chrono::milliseconds kMembersPeriod = 10s;

template <typename T>
[[nodiscard]] QCoro::Task<T> guarded(QCoro::Task<T> request)
{
    return guardRequest(std::move(request), kChatWordings);
}

// The task is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's temporary would dangle. It is awaited here, so its failure passes on to whoever awaits
// the room id.
[[nodiscard]] QCoro::Task<QString> roomIdFrom(QCoro::Task<QJsonValue> reply)
{
    const QJsonValue id = co_await std::move(reply);
    // Only the type is tested: null, a number or an object raises the error.
    if (!id.isString())
        throw RowFormatError("backend reply: the room id is no text");
    co_return id.toString();
}

// Both without a last message are equal; a room without one goes after one with one.
bool laterFirst(const Conversation &a, const Conversation &b)
{
    // With a time on a alone this is true, with one on b alone false, and with none on either
    // false both ways, which keeps the ordering strict as the sort requires.
    if (!a.lastAt || !b.lastAt)
        return a.lastAt.has_value() && !b.lastAt.has_value();
    return *a.lastAt > *b.lastAt;
}

// Reads the one-to-one rooms first and the groups after them, then sorts both as one list. The
// client is held by reference across both waits and must live until the task is done.
[[nodiscard]] QCoro::Task<QList<Conversation>> roomsOf(SupabaseClient &client)
{
    QList<Conversation> rooms;
    const QStringList byRoom{u"conversation_id"_s};
    // This read stands outside the try below, so its failure fails the whole list.
    QCoro::Task<QJsonArray> reading = client.rpcRows(u"my_conversations"_s, {}, byRoom);
    for (const QJsonObject &row : rowsOf(co_await std::move(reading)))
        rooms.append(chat_rows::dmConversationOf(row));
    // Declared before the try so that it is still there, and empty, when the group read is
    // refused; the loop below then adds nothing.
    QJsonArray groups;
    try {
        groups = co_await client.rpcRows(u"my_group_conversations"_s, {}, byRoom);
    } catch (const backend::BackendError &error) {
        // A server that refuses the group list still lists the one-to-one rooms.
        if (error.api != backend::BackendApi::rest || error.failure != backend::BackendFailure::http)
            throw;
    }
    for (const QJsonObject &row : rowsOf(groups))
        rooms.append(chat_rows::groupConversationOf(row));
    // Rooms that compare equal stay as appended, one-to-one rooms before groups. Direct rooms at
    // 09:00 and without a message, with a group at 10:00, come out as group, 09:00, then the one
    // without.
    std::stable_sort(rooms.begin(), rooms.end(), laterFirst);
    co_return rooms;
}

// Reads plan messages that are not deleted, without naming a room, so the plans of several rooms
// come in one list. The operator ->> yields text, so the start is compared as text: this follows
// time only while stored starts have the same fixed-width form that wallClock writes.
[[nodiscard]] QCoro::Task<QList<UpcomingPlan>> plansFrom(SupabaseClient &client, QDateTime earliestStart)
{
    backend::PostgrestQuery query = client.from(u"messages"_s)
                                        .select(u"id,conversation_id,sender_id,payload"_s)
                                        .eq(u"kind"_s, MessageKind::plan)
                                        .isNull(u"deleted_at"_s)
                                        .gte(u"payload->>start"_s, wallClock(earliestStart));
    // Ordered by the unique id so that pages follow on from each other; the order by start time is
    // made after reading.
    QCoro::Task<QJsonArray> reading = backend::readAllRows(std::move(query), {backend::RowOrder{u"id"_s, true}});
    const QJsonArray rows = co_await std::move(reading);
    QList<UpcomingPlan> plans;
    for (const QJsonObject &row : rowsOf(rows)) {
        // A row that yields no plan is passed over and the rest are still listed.
        if (std::optional<UpcomingPlan> plan = chat_rows::upcomingPlanOf(row))
            plans.append(std::move(*plan));
    }
    // Plans with the same start keep the id order of the read, so the list does not shift between
    // reads.
    std::stable_sort(plans.begin(), plans.end(),
                     [](const UpcomingPlan &a, const UpcomingPlan &b) { return a.start < b.start; });
    co_return plans;
}

[[nodiscard]] QCoro::Task<PollResults> resultsFrom(QCoro::Task<QJsonArray> rows)
{
    co_return chat_rows::pollResultsOf(rowsOf(co_await std::move(rows)));
}

// Holds its own share of the broadcast, which therefore lives until the reply is in. A refused or
// failed reaction throws at the wait and nothing is announced; the broadcast must not be null.
[[nodiscard]] QCoro::Task<> reactAndAnnounce(QCoro::Task<QJsonValue> reply,
                                             std::shared_ptr<ReactionBroadcast> broadcast, QString conversationId)
{
    (void)co_await std::move(reply);
    broadcast->announce(conversationId);
}

// The room id is a copy because the coroutine outlives the call that started it.
[[nodiscard]] QCoro::Task<QList<MessageReaction>> reactionsOf(SupabaseClient &client, QString conversationId)
{
    backend::PostgrestQuery query = client.from(u"message_reactions"_s)
                                        .select(u"message_id,user_id,kind"_s)
                                        .eq(u"conversation_id"_s, conversationId);
    // Its key, so that pages meet without a gap.
    QCoro::Task<QJsonArray> reading = backend::readAllRows(
        std::move(query), {backend::RowOrder{u"message_id"_s, true}, backend::RowOrder{u"user_id"_s, true}});
    const QJsonArray rows = co_await std::move(reading);
    QList<MessageReaction> reactions;
    for (const QJsonObject &row : rowsOf(rows)) {
        // Rows that yield no reaction are left out rather than failing the read.
        if (std::optional<MessageReaction> reaction = chat_rows::reactionOf(row))
            reactions.append(*reaction);
    }
    // Runs on the complete list, after the last page, so a repeat is found wherever its two rows
    // stood.
    co_return dedupeReactions(reactions);
}

// Gives one member per row, in the order of the reply.
[[nodiscard]] QCoro::Task<QList<GroupMember>> membersOf(SupabaseClient &client, QString conversationId)
{
    const QJsonObject params{{u"p_conv"_s, conversationId}};
    QCoro::Task<QJsonArray> reading = client.rpcRows(u"group_members"_s, params, {u"user_id"_s});
    const QJsonArray rows = co_await std::move(reading);
    QList<GroupMember> members;
    for (const QJsonObject &row : rowsOf(rows))
        members.append(chat_rows::groupMemberOf(row));
    co_return members;
}

// Describes a table narrowed to one room. The room column is a parameter because it differs:
// "conversation_id" in messages, but "id" in conversations, where the row is the room itself. No
// order is set; a caller that needs one adds it afterwards.
backend::TableStreamSpec roomTable(const QString &table, QStringList keyColumns, const QString &roomColumn,
                                   const QString &conversationId)
{
    return backend::TableStreamSpec{.table = table,
                                    .keyColumns = std::move(keyColumns),
                                    .filter = backend::EqFilter{roomColumn, conversationId},
                                    .order = std::nullopt};
}

// The key takes both columns, since a room has several members and a user may be in several rooms.
backend::TableStreamSpec memberRows(const QString &conversationId)
{
    return roomTable(u"conversation_members"_s, {u"conversation_id"_s, u"user_id"_s}, u"conversation_id"_s,
                     conversationId);
}

} // namespace

SupabaseChatService::SupabaseChatService(SupabaseClient &client, std::shared_ptr<ReactionBroadcast> broadcast,
                                         Scheduler &scheduler)
    : m_client(client), m_broadcast(std::move(broadcast)), m_scheduler(scheduler)
{
}

// m_streams is declared last and so destroyed first, which ends the producers still under it while
// m_broadcast is alive.
SupabaseChatService::~SupabaseChatService() = default;

QCoro::Task<> SupabaseChatService::call(const QString &procedure, const QJsonObject &params)
{
    return guardedCall(m_client, procedure, params, kChatWordings);
}

QCoro::Task<QList<Conversation>> SupabaseChatService::conversations()
{
    return guarded(roomsOf(m_client));
}

QCoro::Task<QString> SupabaseChatService::openDm(QString otherUserId)
{
    // The reply is read inside the guarded task, so one that is no text goes through the same
    // failure mapping as a refusal.
    return guarded(roomIdFrom(m_client.rpc(u"get_or_create_dm"_s, {{u"p_friend"_s, otherUserId}})));
}

// The caller chooses the message id, so it is known before the server answers. Cards, plans and
// polls are sent the same way.
QCoro::Task<> SupabaseChatService::send(QString conversationId, QString body, QString messageId)
{
    return call(u"send_message"_s, {{u"p_conv"_s, conversationId}, {u"p_body"_s, body}, {u"p_id"_s, messageId}});
}

QCoro::Task<> SupabaseChatService::sendEventCard(QString conversationId, EventCard card, QString messageId)
{
    return call(
        u"send_event_card"_s,
        {{u"p_conv"_s, conversationId}, {u"p_payload"_s, message_payloads::cardPayload(card)}, {u"p_id"_s, messageId}});
}

QCoro::Task<> SupabaseChatService::deleteMessage(QString messageId)
{
    return call(u"delete_message"_s, {{u"p_id"_s, messageId}});
}

QCoro::Task<> SupabaseChatService::pinMessage(QString conversationId, QString messageId)
{
    return call(u"pin_message"_s, {{u"p_conv"_s, conversationId}, {u"p_message"_s, messageId}});
}

QCoro::Task<> SupabaseChatService::unpinMessage(QString conversationId)
{
    return call(u"unpin_message"_s, {{u"p_conv"_s, conversationId}});
}

QCoro::Task<> SupabaseChatService::markRead(QString conversationId)
{
    return call(u"mark_conversation_read"_s, {{u"p_conv"_s, conversationId}});
}

QCoro::Task<QString> SupabaseChatService::createGroup(QStringList memberIds, std::optional<QString> title)
{
    // A missing title is sent as JSON null instead of being left out, so the procedure gets the
    // same argument names either way. An empty title is sent as empty text, not null.
    const QJsonObject params{{u"p_title"_s, title ? QJsonValue(*title) : QJsonValue(QJsonValue::Null)},
                             {u"p_members"_s, QJsonArray::fromStringList(memberIds)}};
    return guarded(roomIdFrom(m_client.rpc(u"create_group"_s, params)));
}

QCoro::Task<> SupabaseChatService::leaveGroup(QString conversationId)
{
    return call(u"leave_group"_s, {{u"p_conv"_s, conversationId}});
}

// Without a title the argument is still sent, as null.
QCoro::Task<> SupabaseChatService::renameGroup(QString conversationId, std::optional<QString> title)
{
    return call(u"rename_group"_s, {{u"p_conv"_s, conversationId},
                                    {u"p_title"_s, title ? QJsonValue(*title) : QJsonValue(QJsonValue::Null)}});
}

QCoro::Task<> SupabaseChatService::addGroupMembers(QString conversationId, QStringList memberIds)
{
    return call(u"add_group_members"_s,
                {{u"p_conv"_s, conversationId}, {u"p_members"_s, QJsonArray::fromStringList(memberIds)}});
}

QCoro::Task<> SupabaseChatService::sendPlan(QString conversationId, PlanProposal plan, QString messageId,
                                            QString sendingId)
{
    // The message id and the sending id are separate arguments of the same type, so swapping them
    // would still compile.
    return call(u"send_plan"_s, {{u"p_conv"_s, conversationId},
                                 {u"p_payload"_s, message_payloads::planPayload(plan)},
                                 {u"p_id"_s, messageId},
                                 {u"p_sending"_s, sendingId}});
}

QCoro::Task<> SupabaseChatService::acceptPlan(QString messageId)
{
    return call(u"accept_plan"_s, {{u"p_message"_s, messageId}});
}

QCoro::Task<QList<UpcomingPlan>> SupabaseChatService::upcomingPlans(QDateTime earliestStart)
{
    return guarded(plansFrom(m_client, std::move(earliestStart)));
}

QCoro::Task<> SupabaseChatService::createPoll(QString conversationId, PollDraft draft, QString messageId)
{
    return call(u"send_poll"_s, {{u"p_conv"_s, conversationId},
                                 {u"p_payload"_s, message_payloads::pollPayload(draft)},
                                 {u"p_id"_s, messageId}});
}

// The whole choice travels in one call, in the set's order; an empty set is sent as an empty
// array.
QCoro::Task<> SupabaseChatService::votePoll(QString messageId, OrderedSet<QString> optionIds)
{
    return call(u"vote_poll"_s,
                {{u"p_message"_s, messageId}, {u"p_options"_s, QJsonArray::fromStringList(optionIds.values())}});
}

QCoro::Task<> SupabaseChatService::closePoll(QString messageId)
{
    return call(u"close_poll"_s, {{u"p_message"_s, messageId}});
}

QCoro::Task<PollResults> SupabaseChatService::pollResults(QString messageId)
{
    return guarded(resultsFrom(m_client.rpcRows(u"poll_results"_s, {{u"p_message"_s, messageId}}, {u"option_id"_s})));
}

// The room id is not sent to the server: it serves only to announce the reaction once the reply is
// in.
QCoro::Task<> SupabaseChatService::react(QString conversationId, QString messageId, ReactionKind kind)
{
    QCoro::Task<QJsonValue> reply =
        m_client.rpc(u"react_message"_s, {{u"p_message"_s, messageId}, {u"p_kind"_s, kind.name()}});
    return guarded(reactAndAnnounce(std::move(reply), m_broadcast, std::move(conversationId)));
}

ListStream<ChatMessage> SupabaseChatService::watchMessages(const QString &conversationId)
{
    backend::TableStreamSpec table = roomTable(u"messages"_s, {u"id"_s}, u"conversation_id"_s, conversationId);
    // Oldest first, set here because roomTable leaves the order open.
    table.order = backend::RowOrder{u"created_at"_s, true};
    // Each stream gets its own reader, kept inside the function, so its store of read messages
    // lasts from one delivery to the next and is not shared between rooms. The function is mutable
    // because reading updates that store.
    auto *producer = new MappedRows<QList<ChatMessage>>(
        m_client, std::move(table),
        [reader = MessageRowsReader()](const QList<QJsonObject> &rows) mutable { return reader.read(rows); },
        &m_streams);
    return producer->stream();
}

ListStream<MessageReaction> SupabaseChatService::watchReactions(const QString &conversationId)
{
    // The read function captures the client and a copy of the room id, not the service. The room
    // given to the plan is the same id that react announces, which ties an announcement to this
    // stream.
    auto *producer = new PulledList<MessageReaction>(
        m_client, m_scheduler,
        PullPlan<MessageReaction>{
            .read = [&client = m_client, conversationId] { return reactionsOf(client, conversationId); },
            .changes = roomTable(u"message_reactions"_s, {u"message_id"_s, u"user_id"_s}, u"conversation_id"_s,
                                 conversationId),
            .period = kReactionsPeriod,
            .broadcast = m_broadcast,
            .room = conversationId,
        },
        &m_streams);
    return producer->stream();
}

ValueStream<std::optional<QString>> SupabaseChatService::watchPinnedMessageId(const QString &conversationId)
{
    // Filtered on the row's own id, so there is at most one row to take the pin from.
    auto *producer = new MappedRows<std::optional<QString>>(
        m_client, roomTable(u"conversations"_s, {u"id"_s}, u"id"_s, conversationId), pinnedMessageIdOf, &m_streams);
    return producer->stream();
}

ValueStream<std::optional<MicroDateTime>> SupabaseChatService::watchOtherReadAt(const QString &conversationId,
                                                                                const QString &otherId)
{
    // The filter covers the whole room, so rows of other members are delivered too and readAtOf
    // picks the one of otherId. The id is copied because the function outlives this call.
    auto *producer = new MappedRows<std::optional<MicroDateTime>>(
        m_client, memberRows(conversationId),
        [otherId](const QList<QJsonObject> &rows) { return readAtOf(rows, otherId); }, &m_streams);
    return producer->stream();
}

ListStream<GroupMember> SupabaseChatService::watchGroupMembers(const QString &conversationId)
{
    // No broadcast and an empty room: reactions announced in the app do not concern the member
    // list, which relies on the table's changes and the period.
    auto *producer = new PulledList<GroupMember>(
        m_client, m_scheduler,
        PullPlan<GroupMember>{
            .read = [&client = m_client, conversationId] { return membersOf(client, conversationId); },
            .changes = memberRows(conversationId),
            .period = kMembersPeriod,
            .broadcast = nullptr,
            .room = QString(),
        },
        &m_streams);
    return producer->stream();
}

ValueStream<InboxChange> SupabaseChatService::watchInbox()
{
    // Takes the realtime side of the client alone, and no room, since the inbox is not tied to
    // one.
    return (new InboxStream(m_client.realtime(), &m_streams))->stream();
}

} // namespace velto
