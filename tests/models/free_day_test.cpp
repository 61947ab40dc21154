/*
 * Checks how a day's events turn into shared free time: entries are clipped to one day and merged
 * into busy intervals, the complement over all lists is what remains free, and the text and
 * plan-start helpers read that result. Intervals are minutes on the wall clock from 0 to 1440 with
 * the end exclusive, so two that touch leave no gap. The later tests build on the earlier ones,
 * since common free time is first checked by hand for one day and then serves as the reference for
 * a whole month.
 */
#include "models/free_day.h"
#include "models/local_time.h"
#include "support/test_values.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// FreeInterval. Moved into the unnamed namespace below, it would no longer be found and failures
// would lose the readable text.
void PrintTo(const FreeInterval &interval, std::ostream *out)
{
    *out << interval.toString().toStdString();
}

namespace {

using test::at;
using Intervals = QList<FreeInterval>;

// Entries share one id and title, so rows with several of them also show that entries are not told
// apart by id.
Event timed(const QDateTime &start, const QDateTime &end)
{
    return Event{.id = u"e"_s, .title = u"t"_s, .startAt = start, .endAt = end};
}

// The hours of both ends are kept as given, which lets a row check that an all-day entry ignores
// them.
Event allDay(const QDateTime &first, const QDateTime &last)
{
    Event entry = timed(first, last);
    entry.allDay = true;
    return entry;
}

TEST(FreeIntervalValue, EqualityHashAndText)
{
    const FreeInterval a{.start = 540, .end = 660};
    EXPECT_EQ(a, (FreeInterval{.start = 540, .end = 660}));
    EXPECT_NE(a, (FreeInterval{.start = 540, .end = 661}));
    EXPECT_NE(a, (FreeInterval{.start = 539, .end = 660}));
    // Equal values must hash alike under the same seed, or the set below would keep both copies of
    // 540 to 660.
    EXPECT_EQ(qHash(a, 7), qHash(FreeInterval{.start = 540, .end = 660}, 7));
    EXPECT_EQ((QSet<FreeInterval>{a, {.start = 540, .end = 660}, {.start = 0, .end = 60}}).size(), 2);
    EXPECT_EQ(a.toString(), u"FreeInterval(540~660)"_s);
    EXPECT_EQ(a.length(), 120);
}

// An entry reaching in from the day before starts at 0, and one reaching the next midnight ends at
// 1440, not at the 0 which that midnight has on its own date.
TEST(BusyIntervalsOn, ClipsEntriesToTheDay)
{
    struct Case {
        const char *name;
        QList<Event> entries;
        Intervals expected;
    };
    const QDate day(2026, 3, 3);
    // 13:00 to 14:00 is 780 to 840. Neither flag frees the time, because the entry still takes it.
    Event doneAndPrivate = timed(at(2026, 3, 3, 13), at(2026, 3, 3, 14));
    doneAndPrivate.done = true;
    doneAndPrivate.visibility = EventVisibility::private_;
    // Seconds are dropped before the length is judged: 10:00:30 to 10:05:50 gives 600 to 605,
    // while 10:00:30 to 10:00:50 gives 600 to 600 and is left out. An all-day entry counts by its
    // dates, so one ending at 08:00 on its last day still takes 0 to 1440.
    const Case cases[] = {
        {"touching entries merge",
         {timed(at(2026, 3, 3, 9), at(2026, 3, 3, 10)), timed(at(2026, 3, 3, 10), at(2026, 3, 3, 11))},
         {{540, 660}}},
        {"from the day before", {timed(at(2026, 3, 2, 22), at(2026, 3, 3, 2))}, {{0, 120}}},
        {"to the following midnight", {timed(at(2026, 3, 3, 23), at(2026, 3, 4))}, {{1380, 1440}}},
        {"over the whole day", {timed(at(2026, 3, 2, 12), at(2026, 3, 4, 12))}, {{0, 1440}}},
        {"end equals start", {timed(at(2026, 3, 3, 10), at(2026, 3, 3, 10))}, {}},
        {"end before start", {timed(at(2026, 3, 3, 11), at(2026, 3, 3, 10))}, {}},
        {"inside one minute", {timed(at(2026, 3, 3, 10, 0, 30), at(2026, 3, 3, 10, 0, 50))}, {}},
        {"seconds rounded toward zero", {timed(at(2026, 3, 3, 10, 0, 30), at(2026, 3, 3, 10, 5, 50))}, {{600, 605}}},
        {"another day", {timed(at(2026, 3, 4, 9), at(2026, 3, 4, 10))}, {}},
        {"ends at this day's midnight", {timed(at(2026, 3, 2, 22), at(2026, 3, 3))}, {}},
        {"all-day entry covering the day", {allDay(at(2026, 3, 2), at(2026, 3, 4))}, {{0, 1440}}},
        {"all-day entry with hours on its last day", {allDay(at(2026, 3, 1, 9), at(2026, 3, 3, 8))}, {{0, 1440}}},
        {"all-day entry on other days", {allDay(at(2026, 3, 4), at(2026, 3, 5))}, {}},
        {"done and private entries count", {doneAndPrivate}, {{780, 840}}},
        {"unsorted and overlapping",
         {timed(at(2026, 3, 3, 15), at(2026, 3, 3, 17)), timed(at(2026, 3, 3, 8), at(2026, 3, 3, 9)),
          timed(at(2026, 3, 3, 16), at(2026, 3, 3, 18))},
         {{480, 540}, {900, 1080}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(busyIntervalsOn(c.entries, day), c.expected) << c.name;
}

// Minutes come from the clock reading, not from the time elapsed since midnight. In a zone that
// skips an hour that morning, 09:00 on 8 March is only 480 elapsed minutes into the day but must
// still give 540.
TEST(BusyIntervalsOn, MinutesFollowTheWallClockOnClockChangeDays)
{
    const QDate springForward(2026, 3, 8);
    const QDate fallBack(2026, 11, 1);
    EXPECT_EQ(busyIntervalsOn({timed(at(2026, 3, 8, 9), at(2026, 3, 8, 10))}, springForward), (Intervals{{540, 600}}));
    // The end of the day stays 1440 even when the day lasts 23 or 25 hours.
    EXPECT_EQ(busyIntervalsOn({timed(at(2026, 3, 8, 23), at(2026, 3, 9, 1))}, springForward),
              (Intervals{{1380, 1440}}));
    EXPECT_EQ(busyIntervalsOn({timed(at(2026, 11, 1, 9), at(2026, 11, 1, 10))}, fallBack), (Intervals{{540, 600}}));
    EXPECT_EQ(busyIntervalsOn({timed(at(2026, 11, 1, 23), at(2026, 11, 2, 1))}, fallBack), (Intervals{{1380, 1440}}));
}

TEST(BusyIntervalsOn, AnEntryOverTheDaysStartTakesItWhereTheClockSkipsMidnight)
{
    // Where the clock changes at midnight, the spring day begins at 01:00: nothing before that is
    // free time, and the entries below take the day from its start.
    for (const QDate &day : {QDate(2026, 3, 8), QDate(2026, 11, 1), QDate(2026, 3, 3)}) {
        // Three o'clock lies after a change at midnight as well as one at two, so the end reads
        // 180 in each of those zones.
        const QDateTime three = QDateTime(day, QTime(3, 0));
        EXPECT_EQ(busyIntervalsOn({timed(localWallClock(day.addDays(-1), QTime(22, 0)), three)}, day),
                  (Intervals{{0, 180}}))
            << day.toString(Qt::ISODate).toStdString();
        // Where the day begins at 01:00, the plain clock reading of this start would be 60. It has
        // to count as 0, or an hour that does not exist would look free.
        EXPECT_EQ(busyIntervalsOn({timed(dayStart(day), three)}, day), (Intervals{{0, 180}}))
            << day.toString(Qt::ISODate).toStdString();
        // The end is exclusive, so an entry that stops at the day's first moment takes nothing,
        // even where that moment reads 01:00.
        EXPECT_EQ(busyIntervalsOn({timed(at(2026, 2, 1, 9), dayStart(day))}, day), Intervals{})
            << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(commonFreeOn(day, {{timed(dayStart(day), three)}}).intervals, (Intervals{{180, 1440}}))
            << day.toString(Qt::ISODate).toStdString();
    }
}

// Input may come in any order. In the last row 0 to 150 joins 100 to 200, and 190 to 250 then
// extends the result to 250, while 400 to 500 stays apart. An interval inside another must not
// shorten it: 60 to 120 leaves 0 to 300 as it is.
TEST(MergeIntervals, SortsAndJoinsOverlappingOrTouching)
{
    const std::pair<Intervals, Intervals> cases[] = {
        {{}, {}},
        {{{600, 660}, {0, 60}}, {{0, 60}, {600, 660}}},
        {{{0, 60}, {60, 120}}, {{0, 120}}},
        {{{0, 300}, {60, 120}}, {{0, 300}}},
        {{{100, 200}, {0, 150}, {400, 500}, {190, 250}}, {{0, 250}, {400, 500}}},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(mergeIntervals(input), expected);
}

// Busy intervals at the edges of the day leave no empty piece there, and a full day leaves an
// empty list. The input need not be merged beforehand: the last row covers 540 to 800 in three
// overlapping parts.
TEST(ComplementOf, FreeTimeAroundTheBusyIntervals)
{
    const std::pair<Intervals, Intervals> cases[] = {
        {{}, {{0, 1440}}},
        {{{540, 660}}, {{0, 540}, {660, 1440}}},
        {{{0, 1440}}, {}},
        {{{0, 120}, {1380, 1440}}, {{120, 1380}}},
        {{{700, 800}, {540, 660}, {600, 720}}, {{0, 540}, {800, 1440}}},
    };
    for (const auto &[busy, expected] : cases)
        EXPECT_EQ(complementOf(busy), expected);
}

TEST(CommonFreeOn, WhatNobodyHasTaken)
{
    const QDate day(2026, 3, 7);
    const QList<Event> mine{timed(at(2026, 3, 7, 9), at(2026, 3, 7, 12))};
    const QList<Event> friendA{timed(at(2026, 3, 7, 13), at(2026, 3, 7, 18))};
    const QList<Event> friendB{timed(at(2026, 3, 7, 11), at(2026, 3, 7, 12, 30))};

    // Together the three lists take 540 to 750 and 780 to 1080. The half hour from 750 to 780
    // stays free because the third entry ends at 12:30 and the second starts at 13:00.
    const FreeDay common = commonFreeOn(day, {mine, friendA, friendB});
    EXPECT_EQ(common.intervals, (Intervals{{0, 540}, {750, 780}, {1080, 1440}}));
    EXPECT_EQ(common.longest(), (FreeInterval{0, 540}));
    EXPECT_TRUE(common.isFreeDay());

    // People without entries and no people at all both give the whole day.
    const FreeDay empty = commonFreeOn(day, {{}, {}});
    EXPECT_EQ(empty.intervals, (Intervals{{0, 1440}}));
    EXPECT_TRUE(empty.isFreeDay());
    // The dereference relies on the whole-day interval checked above. Its end, 1440, is worded as
    // midnight and not as twelve in the morning.
    EXPECT_EQ(koreanRange(*empty.longest()), u"오전 12시부터 자정까지"_s);
    EXPECT_EQ(commonFreeOn(day, {}).intervals, (Intervals{{0, 1440}}));

    // Start and end are the same moment, which would take no time as a timed entry. As an all-day
    // entry it takes the whole day, so there is no longest interval to return.
    const FreeDay taken = commonFreeOn(day, {mine, {allDay(dayStart(day), dayStart(day))}});
    EXPECT_TRUE(taken.intervals.isEmpty());
    EXPECT_FALSE(taken.longest().has_value());
    EXPECT_FALSE(taken.isFreeDay());
}

TEST(MonthFreeDays, EveryDayAsCommonFreeOnGivesIt)
{
    // March 2026 holds the change to daylight saving time in the zone with one.
    const QList<QList<Event>> lists{
        {timed(at(2026, 2, 28, 22), at(2026, 3, 1, 2)), timed(at(2026, 3, 7, 9), at(2026, 3, 7, 12, 30)),
         timed(at(2026, 3, 8, 1), at(2026, 3, 8, 4)), timed(at(2026, 3, 9, 23), at(2026, 3, 10, 0)),
         timed(at(2026, 3, 31, 20), at(2026, 4, 1, 8)), timed(at(2026, 3, 12, 10), at(2026, 3, 12, 10)),
         timed(at(2026, 3, 13, 10), at(2026, 3, 13, 9)), timed(at(2025, 1, 1, 9), at(2025, 1, 1, 10))},
        {allDay(at(2026, 3, 14), at(2026, 3, 16)), allDay(at(2026, 2, 1), at(2026, 3, 2)),
         timed(at(2026, 3, 7, 12), at(2026, 3, 7, 18)), allDay(at(2026, 3, 20), at(2026, 3, 19))},
        {},
        {timed(at(2026, 3, 20, 8), at(2026, 3, 22, 9)), timed(at(2026, 4, 1, 0), at(2026, 4, 1, 5))},
    };
    // A date inside the month selects all of it, and element 0 is the first of the month.
    const QList<FreeDay> days = monthFreeDays(QDate(2026, 3, 17), lists);
    // Has to stop the test on a wrong size, because the loop indexes up to element 30.
    ASSERT_EQ(days.size(), 31);
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(days[day - 1].intervals, commonFreeOn(QDate(2026, 3, day), lists).intervals) << "March " << day;
    }
    // Fixed numbers catch a mistake that both functions might share. On 7 March one list takes 540
    // to 750 and another 720 to 1080.
    EXPECT_EQ(days[6].intervals, (Intervals{{0, 540}, {1080, 1440}}));
    // Days without entries are still listed, here all 29 of a leap February.
    EXPECT_EQ(monthFreeDays(QDate(2024, 2, 10), {}).size(), 29);
}

// A tie goes to the earlier interval, and the threshold is inclusive: 180 minutes make a free day,
// 179 do not.
TEST(FreeDayLongest, EarliestOfTheLongestAndThreeHourThreshold)
{
    struct Case {
        const char *name;
        Intervals intervals;
        std::optional<FreeInterval> longest;
        bool freeDay;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt, false},
        {"equal lengths: the earliest", {{0, 300}, {900, 1200}}, FreeInterval{0, 300}, true},
        {"the longer later one", {{0, 100}, {900, 1080}}, FreeInterval{900, 1080}, true},
        {"exactly 180 minutes", {{600, 780}}, FreeInterval{600, 780}, true},
        {"179 minutes", {{0, 179}, {600, 700}}, FreeInterval{0, 179}, false},
    };
    for (const Case &c : cases) {
        const FreeDay day{.intervals = c.intervals};
        EXPECT_EQ(day.longest(), c.longest) << c.name;
        EXPECT_EQ(day.isFreeDay(), c.freeDay) << c.name;
    }
}

// Hours 0 and 12 both read as twelve, with the half of the day telling them apart. Zero minutes
// are left out, and 1440 has a word of its own, so the end of a day is not confused with its
// start.
TEST(KoreanClock, MorningAfternoonAndMidnight)
{
    const std::pair<int, QString> cases[] = {
        {0, u"오전 12시"_s},        {5, u"오전 12시 5분"_s}, {60, u"오전 1시"_s},         {720, u"오후 12시"_s},
        {750, u"오후 12시 30분"_s}, {1140, u"오후 7시"_s},   {1439, u"오후 11시 59분"_s}, {1440, u"자정"_s},
    };
    for (const auto &[minute, text] : cases)
        EXPECT_EQ(koreanClock(minute), text) << minute;
}

TEST(KoreanRange, FromAndTo)
{
    EXPECT_EQ(koreanRange({540, 810}), u"오전 9시부터 오후 1시 30분까지"_s);
}

// Up to four names are joined. From five on, the first is followed by the count of the others, so
// five names give 4. The name with a percent sign looks like a QString::arg place marker and must
// come through unchanged.
TEST(FreeDayTitle, NamesOrCount)
{
    const std::pair<QStringList, QString> cases[] = {
        {{u"A"_s}, u"A 모두 비어 있어요"_s},
        {{u"A"_s, u"B"_s, u"C"_s, u"D"_s}, u"A·B·C·D 모두 비어 있어요"_s},
        {{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, u"A 외 4명 모두 비어 있어요"_s},
        {{u"50%2"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s}, u"50%2 외 5명 모두 비어 있어요"_s},
    };
    for (const auto &[names, title] : cases)
        EXPECT_EQ(freeDayTitle(names), title);
}

// Month and day carry no leading zero, and a whole-day interval ends in the word for midnight.
TEST(FreeDayShareText, DateWeekdayAndTimes)
{
    const std::tuple<QDate, FreeInterval, QString> cases[] = {
        {QDate(2026, 3, 7), {780, 1080}, u"3월 7일(토) 오후 1시~오후 6시 다 같이 비어요! - 벨토"_s},
        {QDate(2026, 3, 8), {0, 1440}, u"3월 8일(일) 오전 12시~자정 다 같이 비어요! - 벨토"_s},
        {QDate(2026, 12, 28), {570, 615}, u"12월 28일(월) 오전 9시 30분~오전 10시 15분 다 같이 비어요! - 벨토"_s},
    };
    for (const auto &[day, interval, text] : cases)
        EXPECT_EQ(freeDayShareText(day, interval), text);
}

// The target is 19:00, minute 1140. An interval lying after it offers its own start, even off the
// hour; an earlier one offers its latest whole hour from which the plan still fits.
TEST(DefaultPlanStart, NearestToSevenInTheEvening)
{
    struct Case {
        const char *name;
        Intervals intervals;
        int planMinutes;
        int expected;
    };
    // In the tie, 1020 and 1260 are both 120 minutes from 1140, so list order decides. In the row
    // after it, 1230 is 90 minutes away and beats 540. A plan that fits nowhere falls back to the
    // latest whole hour inside, and without one to the interval's start: 610 for 610 to 650.
    const Case cases[] = {
        {"no intervals", {}, 60, 1140},
        {"contains 19:00", {{1080, 1200}}, 60, 1140},
        {"after 19:00", {{1200, 1440}}, 60, 1200},
        {"latest hour that fits", {{600, 720}}, 60, 660},
        {"no fit: latest hour inside", {{600, 630}}, 60, 600},
        {"no whole hour inside", {{610, 650}}, 60, 610},
        {"equal distance: the first wins", {{0, 1080}, {1260, 1440}}, 60, 1020},
        {"the nearer one wins", {{0, 600}, {1230, 1440}}, 60, 1230},
        {"plan longer than the interval's end", {{0, 90}}, 120, 60},
        {"plan longer than a short first hour", {{0, 50}}, 120, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(defaultPlanStart(c.intervals, c.planMinutes), c.expected) << c.name;
}

} // namespace
} // namespace velto
