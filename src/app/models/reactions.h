#pragma once

#include "base/named_enum.h"
#include "base/ordered_map.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// A reaction to a chat message. Sent and stored by name.
class ReactionKind : public NamedEnum<ReactionKind>
{
public:
    enum Value : quint8 { like, heart, check };

    static constexpr EnumTable<Value, 3> table{{
        {like, u"like", u"좋아요"},
        {heart, u"heart", u"하트"},
        {check, u"check", u"확인했어요"},
    }};

    constexpr ReactionKind(Value value = like) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // The emoji shown for it; screens draw check as an icon instead.
    [[nodiscard]] QString glyph() const;
    // Exact match in declaration order; none for any other name.
    [[nodiscard]] static std::optional<ReactionKind> fromName(const QString &name) { return byName(name); }

private:
    Value m_value;
};

[[nodiscard]] inline size_t qHash(ReactionKind kind, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(ReactionKind::Value(kind)), seed);
}

// One user's reaction to one message. A user keeps at most one reaction per message.
struct MessageReaction {
    QString messageId;
    QString userId;
    ReactionKind kind;
};

// One reaction per message and user: the last one given wins, listed where that pair first appeared.
[[nodiscard]] QList<MessageReaction> dedupeReactions(const QList<MessageReaction> &reactions);

// The de-duplicated reactions grouped by message, messages in order of first appearance.
[[nodiscard]] OrderedMap<QString, QList<MessageReaction>> reactionsByMessage(const QList<MessageReaction> &reactions);

// The kind the user gave among a message's reactions, the last one when there are several.
[[nodiscard]] std::optional<ReactionKind> reactionOf(const QList<MessageReaction> &reactions, const QString &userId);

// How many reactions of each kind, in like, heart, check order; kinds without any are left out.
// Counts what it is given: pass the de-duplicated reactions of one message.
[[nodiscard]] OrderedMap<ReactionKind, int> reactionCounts(const QList<MessageReaction> &reactions);

} // namespace velto
