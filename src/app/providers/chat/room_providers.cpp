/*
 * Turns the chat service's live streams for one room, and a poll's results, into providers keyed
 * by room, by room and person, or by message and revision. The stream providers go through
 * roomStream, which watches the service and so is built again when the service changes, and falls
 * back to a single empty item when there is none. Messages also pass a filter of blocked senders.
 * Poll results are fetched once per build instead of streamed, and the vote rounds of
 * pollVotesProvider decide when to fetch again.
 */
#include "room_providers.h"

#include "chat_state_providers.h"
#include "poll_votes.h"
#include "safety_providers.h"

namespace velto {

namespace {

// The streams keep going after an error, so the providers never start them over.
constexpr state::Options kWhileWatched{.autoDispose = true, .retry = false};

// The room's stream from the service, or the one item a room has without a service.
template <typename T, typename Watch>
ValueStream<T> roomStream(state::Ref &ref, T withoutService, Watch watch)
{
    // The callback runs before this function returns, which is why the callers' lambdas may
    // capture the room or key by reference.
    const std::shared_ptr<ChatService> service = ref.watch(chatServiceProvider);
    return service ? watch(*service) : ValueStream<T>::just(std::move(withoutService));
}

// The service is taken by value, so the coroutine's frame keeps it alive until the fetch ends even
// if the provider has moved on to another one.
[[nodiscard]] QCoro::Task<PollResults> resultsOf(std::shared_ptr<ChatService> service, QString messageId)
{
    if (!service)
        co_return PollResults();
    co_return co_await service->pollResults(std::move(messageId));
}

} // namespace

const state::Family<state::AsyncProvider<QList<ChatMessage>>, QString> chatMessagesProvider =
    state::streamFamily<QList<ChatMessage>, QString>(
        "chatMessagesProvider",
        [](state::Ref &ref, const QString &room) {
            // Watched outside the stream, so a changed set builds the provider again and the
            // messages already delivered are filtered anew, not just later ones.
            const QSet<QString> blockedIds = ref.watch(blockedIdsProvider);
            return roomStream<QList<ChatMessage>>(ref, {}, [&room, blockedIds](ChatService &service) {
                // The filter runs on every list the stream gives, long after this call, so it
                // holds its own copy of the ids where the room is only borrowed.
                return service.watchMessages(room).map([blockedIds](QList<ChatMessage> messages) {
                    messages.removeIf(
                        [&blockedIds](const ChatMessage &message) { return blockedIds.contains(message.senderId); });
                    return messages;
                });
            });
        },
        kWhileWatched);

const state::Family<state::AsyncProvider<QList<MessageReaction>>, QString> reactionsProvider =
    state::streamFamily<QList<MessageReaction>, QString>(
        "reactionsProvider",
        [](state::Ref &ref, const QString &room) {
            return roomStream<QList<MessageReaction>>(
                ref, {}, [&room](ChatService &service) { return service.watchReactions(room); });
        },
        kWhileWatched);

// An empty optional is a delivered value meaning that nothing is pinned, which readers can tell
// from a stream that has not answered yet.
const state::Family<state::AsyncProvider<std::optional<QString>>, QString> pinnedMessageIdProvider =
    state::streamFamily<std::optional<QString>, QString>(
        "pinnedMessageIdProvider",
        [](state::Ref &ref, const QString &room) {
            return roomStream<std::optional<QString>>(
                ref, std::nullopt, [&room](ChatService &service) { return service.watchPinnedMessageId(room); });
        },
        kWhileWatched);

const state::Family<state::AsyncProvider<std::optional<MicroDateTime>>, OtherReadAtKey> otherReadAtProvider =
    state::streamFamily<std::optional<MicroDateTime>, OtherReadAtKey>(
        "otherReadAtProvider",
        [](state::Ref &ref, const OtherReadAtKey &key) {
            return roomStream<std::optional<MicroDateTime>>(ref, std::nullopt, [&key](ChatService &service) {
                return service.watchOtherReadAt(key.conversationId, key.otherId);
            });
        },
        kWhileWatched);

const state::Family<state::AsyncProvider<QList<GroupMember>>, QString> groupMembersProvider =
    state::streamFamily<QList<GroupMember>, QString>(
        "groupMembersProvider",
        [](state::Ref &ref, const QString &room) {
            return roomStream<QList<GroupMember>>(
                ref, {}, [&room](ChatService &service) { return service.watchGroupMembers(room); });
        },
        kWhileWatched);

// The revision is not passed to the fetch; it only separates entries, so going from revision 1 to
// 2 makes a new entry that fetches for itself. The selector narrows the watched votes to this
// poll's round: a vote in another poll, or a tap still under way, leaves the round as it was and
// causes no fetch.
const state::Family<state::AsyncProvider<PollResults>, PollResultsKey> pollResultsProvider =
    state::asyncFamily<PollResults, PollResultsKey>(
        "pollResultsProvider",
        [](state::Ref &ref, const PollResultsKey &key) {
            // Read again once the user's votes have gone through; what was read before is outdated.
            (void)ref.watch(pollVotesProvider,
                            [id = key.messageId](const PollVotes &votes) { return pollVoteRound(votes, id); });
            // Unlike the streams, this provider leaves retry at its default, because a failed
            // fetch does not go on by itself.
            return resultsOf(ref.watch(chatServiceProvider), key.messageId);
        },
        state::Options{.autoDispose = true});

} // namespace velto
