#include "reactions.h"

#include <algorithm>

namespace velto {

namespace {
constexpr std::array<EnumEntry<ReactionKind::Value>, 3> kReactions{{
    {ReactionKind::like, u"like", u"좋아요"},
    {ReactionKind::heart, u"heart", u"하트"},
    {ReactionKind::check, u"check", u"확인했어요"},
}};

// Indexed by value, in declaration order.
constexpr std::array<const char16_t *, 3> kGlyphs{u"\U0001F44D", u"\u2764\uFE0F", u"\u2714"};
} // namespace

QString ReactionKind::name() const
{
    return QString::fromUtf16(enumEntry(kReactions, m_value).name);
}

QString ReactionKind::label() const
{
    return QString::fromUtf16(enumEntry(kReactions, m_value).label);
}

QString ReactionKind::glyph() const
{
    return QString::fromUtf16(kGlyphs.at(m_value));
}

std::optional<ReactionKind> ReactionKind::fromName(const QString &name)
{
    for (const auto &entry : kReactions) {
        if (name == QStringView(entry.name))
            return ReactionKind(entry.value);
    }
    return std::nullopt;
}

QList<MessageReaction> dedupeReactions(const QList<MessageReaction> &reactions)
{
    OrderedMap<QString, MessageReaction> latest;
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

OrderedMap<ReactionKind, int> reactionCounts(const QList<MessageReaction> &reactions)
{
    OrderedMap<ReactionKind, int> counts;
    for (const ReactionKind kind : ReactionKind::values) {
        const auto count = std::count_if(reactions.cbegin(), reactions.cend(),
                                         [kind](const MessageReaction &reaction) { return reaction.kind == kind; });
        if (count > 0)
            counts.insert(kind, static_cast<int>(count));
    }
    return counts;
}

} // namespace velto
