/*
 * Checks the rules for planning a meeting: the time first offered, the texts, the dates of a
 * proposal, the group rooms to choose from and the number of sends. Times are minutes of the
 * plan's day, with 1440 for the midnight that ends it.
 */
#include "models/plan_rules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(PlanRules, TheInitialTimeIsTwoHoursNearSevenAndNeverPastMidnight)
{
    struct Case {
        QList<FreeInterval> free;
        PlanTime time;
        bool fits;
    };
    // A start of 19:00 is kept when it lies in the gap, even if two hours do not fit: 17:00 to
    // 20:00 gives 19:00 to 21:00 and not 18:00 to 20:00. The second gap ends before that, so the
    // latest two hours in it are taken, 13:00 to 15:00. In the third, 22:30 plus two hours would
    // pass midnight, and the start moves to 22:00, before the gap opens.
    const Case cases[] = {
        {{{17 * 60, 20 * 60}}, {19 * 60, 21 * 60}, false}, // 19:00 lies in the gap, which ends first
        {{{10 * 60, 15 * 60}}, {13 * 60, 15 * 60}, true},
        {{{22 * 60 + 30, 1440}}, {22 * 60, 1440}, false}, // moved back to fit the day
        {{{0, 1440}}, {19 * 60, 21 * 60}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(initialPlanTime(c.free), c.time) << c.free.front().toString().toStdString();
        EXPECT_EQ(planFitsFreeTime(c.free, c.time), c.fits) << c.free.front().toString().toStdString();
    }
}

TEST(PlanRules, TheSummaryTheTitleAndTheProposalTimes)
{
    EXPECT_EQ(planFreeSummary(FreeDay{}), u"함께 비는 시간이 없어요"_s);
    EXPECT_EQ(planFreeSummary(FreeDay{{{0, 1440}}}), u"모두 하루 종일 비어요"_s);
    // Of the two gaps the text names the one from 13:00 to midnight and leaves out 10:00 to 11:00.
    EXPECT_EQ(planFreeSummary(FreeDay{{{600, 660}, {13 * 60, 1440}}}), u"오후 1시 ~ 자정 함께 비어요"_s);
    EXPECT_EQ(planTitle(u"   "_s), u"약속"_s);
    EXPECT_EQ(planTitle(u"\u200B\u2800"_s), u"약속"_s) << "a title that shows nothing";
    EXPECT_EQ(planTitle(u" 저녁 "_s), u"저녁"_s);

    // An end of 1440 cannot be a QTime, which stops before 24:00, so it has to move the date, here
    // across a month's end.
    const PlanProposal wholeDay = planProposal(u"여행"_s, QDate(2026, 3, 31), {0, 1440});
    EXPECT_EQ(wholeDay.start, QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    EXPECT_EQ(wholeDay.end, QDateTime(QDate(2026, 4, 1), QTime(0, 0))) << "end 1440: the next day at 00:00";
    EXPECT_TRUE(wholeDay.acceptedBy.isEmpty());
}

TEST(PlanRules, ATimeSheetRangeBecomesMinutesOfThePlanDay)
{
    const QDate day(2026, 3, 14);
    struct Case {
        QDateTime start;
        QDateTime end;
        PlanTime time;
    };
    // Minutes count from the start's day. An end at the next 00:00 must become 1440, as 0 would
    // lie before the start, and 01:00 on the next day, minute 1500, is cut to 1440.
    const Case cases[] = {
        {QDateTime(day, QTime(9, 5)), QDateTime(day, QTime(10, 35)), {9 * 60 + 5, 10 * 60 + 35}},
        {QDateTime(day, QTime(22, 0)), QDateTime(day.addDays(1), QTime(0, 0)), {22 * 60, 1440}},
        {QDateTime(day, QTime(22, 0)), QDateTime(day.addDays(1), QTime(1, 0)), {22 * 60, 1440}}, // cut at midnight
        {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(2), QTime(3, 0)), {0, 1440}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(planTimeOf({c.start, c.end}), c.time) << c.end.toString(Qt::ISODate).toStdString();
}

[[nodiscard]] Conversation room(const QString &id, const QString &kind, std::optional<QStringList> members)
{
    Conversation shown;
    shown.id = id;
    shown.kind = kind;
    shown.memberIds = std::move(members);
    // Asks the stored field, since the parameter has been moved from; a room without a member list
    // is one-to-one and needs the other person instead.
    if (!shown.memberIds)
        shown.otherId = u"ben"_s;
    return shown;
}

TEST(PlanRules, GroupCandidatesHoldAFriendAndComeFewestMissingFirst)
{
    const QList<Friendship> friends{{.otherId = u"ben"_s}, {.otherId = u"cara"_s}};
    // The member list decides and not the kind, as the last room shows. missing counts the friends
    // a room lacks, so lacks-one misses cara, while its extra member dan does not count.
    const QList<Conversation> rooms{
        room(u"dm"_s, u"dm"_s, std::nullopt), // one-to-one: never a candidate
        room(u"lacks-one"_s, u"group"_s, QStringList{u"ben"_s, u"dan"_s}),
        room(u"nobody"_s, u"group"_s, QStringList{u"dan"_s, u"eli"_s}), // holds no friend
        room(u"all"_s, u"dm"_s, QStringList{u"cara"_s, u"ben"_s}),      // two members count as a group
    };
    const QList<GroupCandidate> candidates = groupCandidates(rooms, friends);
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates[0].room.id, u"all"_s);
    EXPECT_EQ(candidates[0].missing, 0);
    EXPECT_EQ(candidates[1].room.id, u"lacks-one"_s);
    EXPECT_EQ(candidates[1].missing, 1);
    EXPECT_EQ(defaultGroupRoom(candidates), u"all"_s);
    // Without a room that holds all the friends, the default is a new group.
    EXPECT_EQ(defaultGroupRoom(candidates.mid(1)), u"__new__"_s);
}

TEST(PlanRules, TheSendCountOfEachTarget)
{
    const QString newGroup = QString::fromUtf16(kNewGroupRoom);
    struct Case {
        PlanTarget target;
        int selected;
        std::optional<QString> chosen;
        int friends;
        int count;
    };
    // Sending to each counts the selected friends. A group takes one send once a room is chosen,
    // but a new group also needs two friends, and the selected number plays no part there.
    const Case cases[] = {
        {PlanTarget::each, 3, std::nullopt, 3, 3}, {PlanTarget::each, 0, std::nullopt, 3, 0},
        {PlanTarget::group, 3, u"room"_s, 3, 1},   {PlanTarget::group, 3, std::nullopt, 3, 0},
        {PlanTarget::group, 1, newGroup, 1, 0},    {PlanTarget::group, 0, newGroup, 2, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(planSendCount(c.target, c.selected, c.chosen, c.friends), c.count);
}

} // namespace
} // namespace velto
