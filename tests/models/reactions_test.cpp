/*
 * Checks the reaction values: the way from a kind to its name and back, and the functions that
 * reduce a list of reactions to one per user and message, group it by message, count it by kind
 * and find one user's own. Inputs are built with reaction(), and lists of reactions go through
 * described() before they are compared. Most tests are tables run in a loop, with the case name
 * streamed into the failure. List order carries meaning: except in the plain count, a later
 * reaction replaces an earlier one of the same user on the same message.
 */
#include "models/reactions.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

MessageReaction reaction(const QString &messageId, const QString &userId, ReactionKind kind)
{
    return MessageReaction{.messageId = messageId, .userId = userId, .kind = kind};
}

// Reactions compare by identity, so tests compare their fields as text.
QStringList described(const QList<MessageReaction> &reactions)
{
    // The order of the input is kept, so comparing two of these lists checks the order as well as
    // the content.
    QStringList result;
    for (const MessageReaction &r : reactions)
        result.append(r.messageId + u'/' + r.userId + u'/' + r.kind.name());
    return result;
}

TEST(ReactionKindValues, NamesLabelsAndGlyphs)
{
    struct Case {
        ReactionKind kind;
        QString name;
        QString label;
        QString glyph;
    };
    // Glyphs are compared code unit by code unit: the heart needs its trailing variation selector
    // U+FE0F, while the check mark is expected without one.
    const Case cases[] = {
        {ReactionKind::like, u"like"_s, u"좋아요"_s, u"\U0001F44D"_s},
        {ReactionKind::heart, u"heart"_s, u"하트"_s, u"\u2764\uFE0F"_s},
        {ReactionKind::check, u"check"_s, u"확인했어요"_s, u"\u2714"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.kind.name(), c.name);
        EXPECT_EQ(c.kind.label(), c.label) << qPrintable(c.name);
        EXPECT_EQ(c.kind.glyph(), c.glyph) << qPrintable(c.name);
        // fromName() gives an optional, so a name it does not know fails here as an empty value
        // and is never dereferenced.
        EXPECT_EQ(ReactionKind::fromName(c.name), c.kind) << qPrintable(c.name);
    }
    EXPECT_EQ(ReactionKind::values(), (std::array{ReactionKind::like, ReactionKind::heart, ReactionKind::check}));
}

TEST(ReactionKindValues, UnknownNamesGiveNone)
{
    // Matching is exact: neither a capital letter nor a trailing space is forgiven.
    for (const QString &name : {u"Like"_s, u""_s, u"thumbs"_s, u"check "_s})
        EXPECT_FALSE(ReactionKind::fromName(name).has_value()) << qPrintable(name);
}

TEST(DedupeReactions, LastWinsAtFirstPlace)
{
    struct Case {
        const char *name;
        QList<MessageReaction> reactions;
        QStringList expected;
    };
    // In the second case u1's check takes the place of u1's like, so it comes before u2's heart
    // although it was given last. In the last case "m1" + "u1" and "m1u" + "1" both join to
    // "m1u1", so the two ids have to be compared separately.
    const Case cases[] = {
        {"empty", {}, {}},
        {"same user on one message",
         {reaction(u"m1"_s, u"u1"_s, ReactionKind::like), reaction(u"m1"_s, u"u2"_s, ReactionKind::heart),
          reaction(u"m1"_s, u"u1"_s, ReactionKind::check)},
         {u"m1/u1/check"_s, u"m1/u2/heart"_s}},
        {"same user on two messages",
         {reaction(u"m1"_s, u"u1"_s, ReactionKind::like), reaction(u"m2"_s, u"u1"_s, ReactionKind::heart)},
         {u"m1/u1/like"_s, u"m2/u1/heart"_s}},
        {"ids that only join to the same text stay apart",
         {reaction(u"m1"_s, u"u1"_s, ReactionKind::like), reaction(u"m1u"_s, u"1"_s, ReactionKind::heart)},
         {u"m1/u1/like"_s, u"m1u/1/heart"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(described(dedupeReactions(c.reactions)), c.expected) << c.name;
}

TEST(ReactionsByMessage, GroupsInOrderOfFirstAppearance)
{
    // m2 comes first because it is seen first, not by sorting. Within it the heart of u1 replaces
    // the like and keeps the first place.
    const auto grouped = reactionsByMessage({
        reaction(u"m2"_s, u"u1"_s, ReactionKind::like),
        reaction(u"m1"_s, u"u1"_s, ReactionKind::heart),
        reaction(u"m2"_s, u"u2"_s, ReactionKind::check),
        reaction(u"m2"_s, u"u1"_s, ReactionKind::heart),
    });
    EXPECT_EQ(grouped.keys(), (QStringList{u"m2"_s, u"m1"_s}));
    EXPECT_EQ(described(grouped.value(u"m2"_s)), (QStringList{u"m2/u1/heart"_s, u"m2/u2/check"_s}));
    EXPECT_EQ(described(grouped.value(u"m1"_s)), (QStringList{u"m1/u1/heart"_s}));
}

TEST(ReactionCounts, CountsKindsInFixedOrderWithoutEmptyOnes)
{
    using Counts = QList<std::pair<ReactionKind, int>>;
    struct Case {
        const char *name;
        QList<MessageReaction> reactions;
        Counts expected;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"two likes and a check",
         {reaction(u"m"_s, u"u1"_s, ReactionKind::like), reaction(u"m"_s, u"u2"_s, ReactionKind::check),
          reaction(u"m"_s, u"u3"_s, ReactionKind::like)},
         {{ReactionKind::like, 2}, {ReactionKind::check, 1}}},
        {"order is like, heart, check whatever comes first",
         {reaction(u"m"_s, u"u1"_s, ReactionKind::check), reaction(u"m"_s, u"u2"_s, ReactionKind::heart),
          reaction(u"m"_s, u"u3"_s, ReactionKind::like)},
         {{ReactionKind::like, 1}, {ReactionKind::heart, 1}, {ReactionKind::check, 1}}},
        {"does not de-duplicate",
         {reaction(u"m"_s, u"u1"_s, ReactionKind::heart), reaction(u"m"_s, u"u1"_s, ReactionKind::heart)},
         {{ReactionKind::heart, 2}}},
    };
    // The last case counts the same user twice, so a caller who wants one reaction per user has to
    // run dedupeReactions() first.
    for (const Case &c : cases) {
        const auto counts = reactionCounts(c.reactions);
        EXPECT_EQ(counts.entries(), c.expected) << c.name;
    }
    // A kind nobody used has no entry at all, rather than an entry of zero.
    const auto counts = reactionCounts({reaction(u"m"_s, u"u1"_s, ReactionKind::like)});
    EXPECT_FALSE(counts.contains(ReactionKind::heart));
    EXPECT_EQ(counts.value(ReactionKind::like), 1);
}

TEST(ReactionOf, IsTheUsersKindOrNone)
{
    // The list still holds two reactions of "me", so the lookup itself has to let the last one
    // win.
    const QList<MessageReaction> given{reaction(u"m"_s, u"u1"_s, ReactionKind::like),
                                       reaction(u"m"_s, u"me"_s, ReactionKind::check),
                                       reaction(u"m"_s, u"me"_s, ReactionKind::heart)};
    EXPECT_EQ(reactionOf(given, u"u1"_s), ReactionKind::like);
    EXPECT_EQ(reactionOf(given, u"me"_s), ReactionKind::heart) << "the last one given";
    EXPECT_EQ(reactionOf(given, u"u2"_s), std::nullopt);
    EXPECT_EQ(reactionOf({}, u"me"_s), std::nullopt);
}

} // namespace
} // namespace velto
