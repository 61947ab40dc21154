/*
 * Checks polls from their stored form to the user's vote. Options and polls are compared by value,
 * and PollResults keeps its options in the order they were first inserted, which mine() follows.
 * nextPollSelection turns a tap into a new selection, and withChoice lays such a selection over
 * results that were read earlier, so that counts, voters and the total fit the user's latest
 * choice.
 */
#include "models/poll.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

PollOption option(const QString &id, const QString &text)
{
    return PollOption{.id = id, .text = text};
}

TEST(PollEquality, OptionsComparePositionByPosition)
{
    const PollOption pizza = option(u"o1"_s, u"피자"_s);
    const PollOption noodles = option(u"o2"_s, u"국수"_s);
    const Poll base{.question = u"점심 뭐 먹지?"_s, .options = {pizza, noodles}, .rev = 2};
    struct Case {
        const char *name;
        Poll other;
        bool equal;
    };
    // Copies of base that each get one change below, so an unequal row proves that this one field
    // counts.
    Poll swapped = base, shorter = base, renamed = base, question = base, multi = base, anonymous = base, closed = base,
         rev = base;
    // Holds the same two options, so a comparison that ignored order would wrongly call it equal.
    swapped.options = {noodles, pizza};
    shorter.options = {pizza};
    renamed.options = {pizza, option(u"o2"_s, u"라면"_s)};
    question.question = u"저녁 뭐 먹지?"_s;
    multi.multi = true;
    anonymous.anonymous = true;
    closed.closed = true;
    rev.rev = 3;
    const Case cases[] = {
        {"same", base, true},
        {"options in another order", swapped, false},
        {"fewer options", shorter, false},
        {"option text", renamed, false},
        {"question", question, false},
        {"multi", multi, false},
        {"anonymous", anonymous, false},
        {"closed", closed, false},
        {"revision", rev, false},
    };
    for (const Case &c : cases) {
        // Both directions are tried, because equality has to be symmetric.
        EXPECT_EQ(base == c.other, c.equal) << c.name;
        EXPECT_EQ(c.other == base, c.equal) << c.name;
    }
    const Poll copy = base;
    EXPECT_EQ(qHash(copy, 3), qHash(base, 3));
}

TEST(PollOptionEquality, ComparesIdAndText)
{
    EXPECT_EQ(option(u"o1"_s, u"피자"_s), option(u"o1"_s, u"피자"_s));
    EXPECT_EQ(qHash(option(u"o1"_s, u"피자"_s), 5), qHash(option(u"o1"_s, u"피자"_s), 5));
    EXPECT_NE(option(u"o1"_s, u"피자"_s), option(u"o2"_s, u"피자"_s));
    EXPECT_NE(option(u"o1"_s, u"피자"_s), option(u"o1"_s, u"국수"_s));
}

TEST(PollResultsMine, FollowsResultOrder)
{
    PollResults results;
    results.results.insert(u"c"_s, PollOptionResult{.voteCount = 2, .mine = true});
    results.results.insert(u"a"_s, PollOptionResult{.voteCount = 1});
    results.results.insert(u"b"_s, PollOptionResult{.voteCount = 1, .mine = true});
    // The order is that of insertion and not of the alphabet: c went in before b, and a is left
    // out as it is not the user's.
    EXPECT_EQ(results.mine().values(), (QStringList{u"c"_s, u"b"_s}));

    // A repeated option id keeps its place and takes the later result.
    results.results.insert(u"c"_s, PollOptionResult{.voteCount = 1});
    results.results.insert(u"a"_s, PollOptionResult{.voteCount = 2, .mine = true});
    // Had the second insert moved a to the end, this would read b, a.
    EXPECT_EQ(results.mine().values(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_TRUE(PollResults().mine().isEmpty());
}

TEST(NextPollSelection, SingleChoiceReplacesAndMultipleChoiceToggles)
{
    struct Case {
        const char *name;
        QStringList selection;
        QString tapped;
        bool multi;
        QStringList expected;
    };
    // With a single choice, tapping a chosen option clears the whole selection, even if several
    // were chosen, and tapping another replaces it. With multiple choice a tap adds the option at
    // the end or takes out just that one, and the rest keep their order.
    const Case cases[] = {
        {"single: tap the chosen one", {u"a"_s}, u"a"_s, false, {}},
        {"single: tap another", {u"a"_s}, u"b"_s, false, {u"b"_s}},
        {"single: first tap", {}, u"a"_s, false, {u"a"_s}},
        {"single: tap one of several chosen", {u"a"_s, u"b"_s}, u"b"_s, false, {}},
        {"multiple: add", {u"a"_s}, u"b"_s, true, {u"a"_s, u"b"_s}},
        {"multiple: remove the last", {u"a"_s}, u"a"_s, true, {}},
        {"multiple: remove keeps the others in order", {u"c"_s, u"a"_s, u"b"_s}, u"a"_s, true, {u"c"_s, u"b"_s}},
        {"multiple: first tap", {}, u"a"_s, true, {u"a"_s}},
    };
    for (const Case &c : cases) {
        // Filled by inserting one id after another, as the order of the taps is part of what is
        // compared.
        OrderedSet<QString> selection;
        for (const QString &id : c.selection)
            selection.insert(id);
        EXPECT_EQ(nextPollSelection(selection, c.tapped, c.multi).values(), c.expected) << c.name;
        EXPECT_EQ(selection.values(), c.selection) << c.name << ": the selection passed in stays as it was";
    }
}

TEST(PollResultsWithChoice, TheUsersChoiceTakesThePlaceOfTheOneTheResultsWereReadWith)
{
    PollResults read;
    // The user called me has voted for a, so this vote must be taken out before a new choice is
    // added; otherwise it would count twice.
    read.results.insert(u"a"_s, {.voteCount = 2, .mine = true, .voters = QStringList{u"me"_s, u"u2"_s}});
    read.results.insert(u"b"_s, {.voteCount = 1, .mine = false, .voters = QStringList{u"u2"_s}});
    read.voterTotal = 2;
    struct Case {
        const char *name;
        QList<QString> chosen;
        QList<int> counts; // a, b, c
        QList<bool> mine;
        QStringList votersOfB;
        int voterTotal;
    };
    // Moving from a to b takes a from 2 to 1 and b from 1 to 2, with me added after u2, while the
    // total stays 2 because the same people voted. An option the results lack gets an entry with
    // one vote. Taking the vote back leaves one voter, so the total falls to 1.
    const Case cases[] = {
        {"as read", {u"a"_s}, {2, 1, 0}, {true, false, false}, {u"u2"_s}, 2},
        {"moved", {u"b"_s}, {1, 2, 0}, {false, true, false}, {u"u2"_s, u"me"_s}, 2},
        {"an option the results lack", {u"a"_s, u"c"_s}, {2, 1, 1}, {true, false, true}, {u"u2"_s}, 2},
        {"taken back", {}, {1, 1, 0}, {false, false, false}, {u"u2"_s}, 1},
    };
    for (const Case &c : cases) {
        OrderedSet<QString> chosen;
        for (const QString &id : c.chosen)
            chosen.insert(id);
        const PollResults shown = withChoice(read, chosen, u"me"_s);
        const QStringList ids{u"a"_s, u"b"_s, u"c"_s};
        for (qsizetype at = 0; at < ids.size(); ++at) {
            // value() gives a default result for an id without an entry, which is why c can be
            // expected as 0 and not mine in the rows that never choose it.
            EXPECT_EQ(shown.results.value(ids[at]).voteCount, c.counts[at]) << c.name << " " << ids[at].toStdString();
            EXPECT_EQ(shown.results.value(ids[at]).mine, c.mine[at]) << c.name << " " << ids[at].toStdString();
        }
        EXPECT_EQ(shown.results.value(u"b"_s).voters, c.votersOfB) << c.name;
        EXPECT_EQ(shown.voterTotal, c.voterTotal) << c.name;
        EXPECT_EQ(shown.mine(), chosen) << c.name;
    }
    // Here the user had not voted yet, so nothing is taken out: a goes from 1 to 2 and the total
    // from 1 to 2, one more voter although two options are chosen.
    PollResults anonymous;
    anonymous.results.insert(u"a"_s, {.voteCount = 1});
    anonymous.voterTotal = 1;
    const PollResults shown = withChoice(anonymous, OrderedSet<QString>{u"a"_s, u"b"_s}, u"me"_s);
    EXPECT_EQ(shown.results.value(u"a"_s).voteCount, 2);
    // The voter lists must stay unset, also in the entry newly made for b; even a list holding
    // just the user would name someone.
    EXPECT_FALSE(shown.results.value(u"a"_s).voters || shown.results.value(u"b"_s).voters)
        << "an anonymous poll's results name nobody";
    EXPECT_EQ(shown.voterTotal, 2);
}

} // namespace
} // namespace velto
