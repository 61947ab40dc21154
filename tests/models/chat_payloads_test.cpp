/*
 * Checks the values carried by chat messages: event cards, plan proposals and upcoming plans. The
 * equality tests run through one helper that compares both ways and checks the hash, so that a
 * type's comparison and hash cannot drift apart unnoticed. The remaining tests cover who has
 * accepted a plan, who attends it and how many members have yet to answer.
 */
#include "models/chat_payloads.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

// Fixed to March 2026, so that cases name only a day and a time.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// Equality must be symmetric, and equal values must hash alike.
template <typename T>
void expectEquality(const T &a, const T &b, bool equal, const char *name)
{
    EXPECT_EQ(a == b, equal) << name;
    EXPECT_EQ(b == a, equal) << name << " (swapped)";
    if (equal) {
        // Hashes are compared only for equal values, since unequal ones may collide.
        EXPECT_EQ(qHash(a, 7), qHash(b, 7)) << name;
    }
}

TEST(EventCardEquality, ComparesAllFields)
{
    const EventCard base{.title = u"회의"_s, .start = at(3, 9), .end = at(3, 10), .allDay = false, .color = 0xFFC8623A};
    struct Case {
        const char *name;
        EventCard other;
        bool equal;
    };
    // Each copy differs from the base in exactly one field, so a field left out of the comparison
    // shows up as its own failing row.
    EventCard title = base, start = base, end = base, allDay = base, noColor = base, color = base;
    // The trailing space matters: titles are compared as they are, untrimmed.
    title.title = u"회의 "_s;
    start.start = at(3, 8);
    end.end = at(3, 11);
    allDay.allDay = true;
    noColor.color.reset();
    color.color = 0xFF3F7680;
    const Case cases[] = {
        {"same", base, true},       {"title", title, false},       {"start", start, false},  {"end", end, false},
        {"all day", allDay, false}, {"no colour", noColor, false}, {"colour", color, false},
    };
    for (const Case &c : cases)
        expectEquality(base, c.other, c.equal, c.name);
}

// The order of acceptance does not matter, but the length does. {a, a} and {a, b} have equal
// length, and each id of the first is in the second, so a check in one direction would call them
// equal; it takes the other direction to notice b.
TEST(PlanProposalEquality, AcceptedIdsCompareAsSetsOfEqualLength)
{
    const auto plan = [](const QStringList &accepted, const QString &title = u"저녁"_s) {
        return PlanProposal{.title = title, .start = at(7, 18), .end = at(7, 20), .acceptedBy = accepted};
    };
    struct Case {
        const char *name;
        PlanProposal a;
        PlanProposal b;
        bool equal;
    };
    PlanProposal later = plan({u"a"_s});
    later.end = at(7, 21);
    const Case cases[] = {
        {"same", plan({u"a"_s, u"b"_s}), plan({u"a"_s, u"b"_s}), true},
        {"other order", plan({u"a"_s, u"b"_s, u"c"_s}), plan({u"c"_s, u"a"_s, u"b"_s}), true},
        {"both empty", plan({}), plan({}), true},
        {"one more", plan({u"a"_s}), plan({u"a"_s, u"b"_s}), false},
        {"other id", plan({u"a"_s, u"b"_s}), plan({u"a"_s, u"c"_s}), false},
        {"repeated id against another id", plan({u"a"_s, u"a"_s}), plan({u"a"_s, u"b"_s}), false},
        {"title", plan({u"a"_s}), plan({u"a"_s}, u"점심"_s), false},
        {"end", plan({u"a"_s}), later, false},
    };
    for (const Case &c : cases)
        expectEquality(c.a, c.b, c.equal, c.name);
}

TEST(PlanProposalAccepted, LooksUpTheUser)
{
    const PlanProposal plan{.title = u"저녁"_s, .start = at(7, 18), .end = at(7, 20), .acceptedBy = {u"a"_s, u"b"_s}};
    EXPECT_TRUE(plan.acceptedByUser(u"b"_s));
    EXPECT_FALSE(plan.acceptedByUser(u"c"_s));
    EXPECT_FALSE(plan.acceptedByUser(u""_s));
}

// The sender counts as attending without having accepted. Accepted x, s, y, x therefore gives s,
// x, y: the sender leads, and repeats are dropped while the order is kept.
TEST(UpcomingPlanAttendees, SenderFirstThenAcceptedOnce)
{
    const auto upcoming = [](const QStringList &accepted) {
        return UpcomingPlan{.id = u"m"_s,
                            .conversationId = u"c"_s,
                            .senderId = u"s"_s,
                            .title = u"저녁"_s,
                            .start = at(7, 18),
                            .end = at(7, 20),
                            .acceptedIds = accepted};
    };
    EXPECT_EQ(upcoming({}).attendees().values(), (QStringList{u"s"_s}));
    EXPECT_EQ(upcoming({u"x"_s, u"s"_s, u"y"_s, u"x"_s}).attendees().values(), (QStringList{u"s"_s, u"x"_s, u"y"_s}));

    struct Case {
        const char *name;
        QStringList accepted;
        // The size of the conversation, sender included. Waiting is this less the attendees, never
        // below 0: 5 - 2 = 3 in the first row, while two members against three attendees give 0.
        int members;
        int waiting;
    };
    const Case cases[] = {
        {"accepted includes the sender", {u"s"_s, u"x"_s}, 5, 3},
        {"nobody accepted", {}, 5, 4},
        {"one member", {u"s"_s, u"x"_s}, 1, 0},
        {"more attendees than members", {u"x"_s, u"y"_s}, 2, 0},
        {"no members", {}, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(upcoming(c.accepted).waiting(c.members), c.waiting) << c.name;
}

} // namespace
} // namespace velto
