/*
 * Reduces a list of reactions to one per message and user, then groups, looks up or counts them.
 * Only reactionsByMessage removes duplicates itself; reactionOf copes with them by searching from
 * the end, and reactionCounts counts them all.
 */
#include "reactions.h"

#include <algorithm>
#include <array>

namespace velto {

namespace {

// Indexed by value, in declaration order.
constexpr std::array<const char16_t *, 3> kGlyphs{u"\U0001F44D", u"\u2764\uFE0F", u"\u2714"};
} // namespace

QString ReactionKind::glyph() const
{
    // The value is the index, so a new kind needs its glyph at the same position in kGlyphs.
    return QString::fromUtf16(kGlyphs.at(m_value));
}

QList<MessageReaction> dedupeReactions(const QList<MessageReaction> &reactions)
{
    OrderedMap<QString, MessageReaction> latest;
    // The NUL between the ids keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise
    // share a key.
    for (const MessageReaction &reaction : reactions)
        latest.insert(reaction.messageId + QChar(u'\0') + reaction.userId, reaction);
    return latest.values();
}

OrderedMap<QString, QList<MessageReaction>> reactionsByMessage(const QList<MessageReaction> &reactions)
{
    OrderedMap<QString, QList<MessageReaction>> byMessage;
    for (const MessageReaction &reaction : dedupeReactions(reactions))
        byMessage[reaction.messageId].append(reaction);
    return byMessage;
}

std::optional<ReactionKind> reactionOf(const QList<MessageReaction> &reactions, const QString &userId)
{
    const auto mine = std::find_if(reactions.crbegin(), reactions.crend(),
                                   [&userId](const MessageReaction &reaction) { return reaction.userId == userId; });
    return mine == reactions.crend() ? std::nullopt : std::optional(mine->kind);
}

OrderedMap<ReactionKind, int> reactionCounts(const QList<MessageReaction> &reactions)
{
    OrderedMap<ReactionKind, int> counts;
    // Walking the kinds, not the reactions, is what gives the fixed order.
    for (const ReactionKind kind : ReactionKind::values()) {
        const auto count = std::count_if(reactions.cbegin(), reactions.cend(),
                                         [kind](const MessageReaction &reaction) { return reaction.kind == kind; });
        if (count > 0)
            counts.insert(kind, static_cast<int>(count));
    }
    return counts;
}

} // namespace velto
