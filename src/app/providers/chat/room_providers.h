#pragma once

#include "models/chat_records.h"
#include "models/micro_date_time.h"
#include "models/poll.h"
#include "models/reactions.h"
#include "state/state.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// What one room shows, while a screen shows it: each provider follows its live stream only while
// watched and is dropped at the end of the turn in which nobody watches it any more. Without a
// chat service each delivers one empty list or none. A stream's error reaches the readers as the
// provider's failure, and the stream goes on.
namespace velto {

struct OtherReadAtKey {
    QString conversationId;
    QString otherId;

    friend bool operator==(const OtherReadAtKey &, const OtherReadAtKey &) = default;
};

[[nodiscard]] inline size_t qHash(const OtherReadAtKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.conversationId, key.otherId);
}

// A poll's revision is part of the key, so that a changed poll is fetched anew.
struct PollResultsKey {
    QString messageId;
    int rev = 0;

    friend bool operator==(const PollResultsKey &, const PollResultsKey &) = default;
};

[[nodiscard]] inline size_t qHash(const PollResultsKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.messageId, key.rev);
}

// By room id; without the messages of blocked users (a change of the blocked users follows the
// room anew).
extern const state::Family<state::AsyncProvider<QList<ChatMessage>>, QString> chatMessagesProvider;
extern const state::Family<state::AsyncProvider<QList<MessageReaction>>, QString> reactionsProvider;
extern const state::Family<state::AsyncProvider<std::optional<QString>>, QString> pinnedMessageIdProvider;
extern const state::Family<state::AsyncProvider<std::optional<MicroDateTime>>, OtherReadAtKey> otherReadAtProvider;
extern const state::Family<state::AsyncProvider<QList<GroupMember>>, QString> groupMembersProvider;
// Without a chat service, no results and no voters.
extern const state::Family<state::AsyncProvider<PollResults>, PollResultsKey> pollResultsProvider;

} // namespace velto
