/*
 * Tests the calculation behind free-day mode on plain values, with no screen or service. The
 * helpers build a FreeDayInputs from the user's entries, the friends' entries and the dates;
 * CalendarFreeDays then answers which days to paint, which card to show and where the jump leads.
 * Several of these answers are asked of the same inputs, since grid and card must agree on whether
 * a day is free. Three hours at a stretch is the bar for a free day.
 */
#include "models/day_photo.h"
#include "screens/calendar/screen/calendar_free_days.h"
#include "support/friend_records.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The free days of the focused month and the jump search of the calendar's free-day mode.
namespace velto {
namespace {

// A Wednesday; the 14th is a Friday.
const QDate kToday(2025, 3, 12);

[[nodiscard]] Event busy(const QString &id, const QDate &day, QTime from, int minutes)
{
    // The entry may end at midnight, which is 00:00 of the next day: 17:00 with 420 minutes does
    // so.
    const QDateTime start(day, from);
    return Event{.id = id, .title = id, .startAt = start, .endAt = start.addSecs(minutes * 60LL)};
}

[[nodiscard]] Event allDay(const QDate &day)
{
    const QDateTime midnight(day, QTime(0, 0));
    return Event{.id = dayKey(day), .title = u"종일"_s, .startAt = midnight, .endAt = midnight, .allDay = true};
}

// Every day of March 2025 and of April 2025 is taken by an all-day entry of the user's, except the
// given days.
[[nodiscard]] QList<Event> busyExcept(const QList<QDate> &openDays)
{
    QList<Event> events;
    for (QDate day(2025, 3, 1); day < QDate(2025, 5, 1); day = day.addDays(1)) {
        if (!openDays.contains(day))
            events.append(allDay(day));
    }
    return events;
}

const Friendship kBen = test::relation(u"ben"_s);
const Friendship kCara = test::relation(u"cara"_s);

// Grid and card get the same month of entries here; a test whose focused and selected days lie in
// different months replaces selectedMonth afterwards.
[[nodiscard]] FreeDayInputs inputs(QList<Event> own, FriendMonthEvents friends, QDate selected, QDate focused = kToday)
{
    return FreeDayInputs{.ownEvents = std::move(own),
                         .friends = {kBen, kCara},
                         .focusedMonth = friends,
                         .selectedMonth = friends,
                         .focused = focused,
                         .selected = selected,
                         .today = kToday};
}

// An empty list stands for a calendar that was read and holds nothing. A month not read yet is an
// unset optional instead, which is what WaitsForEveryCalendar makes.
[[nodiscard]] FriendMonthEvents friendsWith(QList<Event> bens, QList<Event> caras = {})
{
    FriendMonthEvents months;
    months.insert(kBen.otherId, std::move(bens));
    months.insert(kCara.otherId, std::move(caras));
    return months;
}

struct GapCase {
    const char *name;
    int gapMinutes;
    bool free;
};

class LongestGap : public ::testing::TestWithParam<GapCase>
{
};

// The user is busy until 10:00, Ben from the end of the gap, Cara not at all.
TEST_P(LongestGap, MakesAFreeDayFromThreeHoursOn)
{
    const QDate day(2025, 3, 20);
    const int gap = GetParam().gapMinutes;
    // A gap of 179 puts Ben's entry at minute 779, 12:59, and it lasts 661 minutes to midnight.
    // QTime wraps at midnight, so a case needs a gap below 840.
    const int friendFrom = 600 + gap;
    const CalendarFreeDays search(
        inputs({busy(u"own"_s, day, QTime(0, 0), 600)},
               friendsWith({busy(u"ben"_s, day, QTime(0, 0).addSecs(friendFrom * 60), 1440 - friendFrom)}), day));

    // The gap is reported even when it is too short to count; only the three answers below apply
    // the bar.
    EXPECT_EQ(search.freeOf(day).longest(), (FreeInterval{600, 600 + gap}));
    EXPECT_EQ(search.paintsFree(day), GetParam().free);
    EXPECT_EQ(search.focusedFreeDays().contains(dayKey(day)), GetParam().free);
    EXPECT_EQ(std::holds_alternative<FreeDayChoice>(search.card()), GetParam().free);
}

// 180 and 179 sit on either side of the bar, so a check for more than three hours would fail the
// first.
INSTANTIATE_TEST_SUITE_P(CalendarFreeDays, LongestGap,
                         ::testing::Values(GapCase{"ThreeHours", 180, true}, GapCase{"OneMinuteShort", 179, false},
                                           GapCase{"Longer", 420, true}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(CalendarFreeDays, NeverPaintsADayBeforeTodayButPaintsToday)
{
    const CalendarFreeDays search(inputs({}, friendsWith({}), kToday));

    const QSet<QString> painted = search.focusedFreeDays();
    EXPECT_FALSE(search.paintsFree(kToday.addDays(-1)));
    EXPECT_TRUE(search.paintsFree(kToday));
    EXPECT_EQ(painted.size(), 31 - 11) << "the 12th to the 31st";
    EXPECT_FALSE(painted.contains(dayKey(QDate(2025, 3, 1))));
}

TEST(CalendarFreeDays, PaintsNothingAndAsksForAFriendWhileNobodyIsPicked)
{
    // Nobody picked is told apart by its own flag. The user has no entries here, so without that
    // case the days from today on could count as free.
    FreeDayInputs nobody = inputs({}, {}, kToday);
    nobody.friends = {};
    nobody.nobodyPicked = true;
    const CalendarFreeDays search(nobody);

    EXPECT_TRUE(search.focusedFreeDays().isEmpty());
    EXPECT_EQ(search.card(), FreeDayCardChoice(FreeDayPickHint{}));
}

struct WaitCase {
    const char *name;
    void (*unknown)(FreeDayInputs &);
};

class WaitsForEveryCalendar : public ::testing::TestWithParam<WaitCase>
{
};

// Days free only because some entries were not read yet would show as free.
TEST_P(WaitsForEveryCalendar, BeforePaintingOrChoosingACard)
{
    // With these inputs untouched today is painted, as NeverPaintsADayBeforeTodayButPaintsToday
    // shows, so the empty result comes from the missing part alone.
    FreeDayInputs waiting = inputs({}, friendsWith({}), kToday);
    GetParam().unknown(waiting);
    const CalendarFreeDays search(waiting);

    EXPECT_TRUE(search.focusedFreeDays().isEmpty());
    EXPECT_FALSE(search.paintsFree(kToday));
    EXPECT_EQ(search.card(), FreeDayCardChoice(FreeDayLoading{}));
}

INSTANTIATE_TEST_SUITE_P(CalendarFreeDays, WaitsForEveryCalendar,
                         ::testing::Values(WaitCase{"FriendsMonth",
                                                    [](FreeDayInputs &inputs) {
                                                        // Today is both the focused and the selected day, so
                                                        // both copies of its month have to go.
                                                        inputs.focusedMonth.reset();
                                                        inputs.selectedMonth.reset();
                                                    }},
                                           WaitCase{"OwnEntries",
                                                    [](FreeDayInputs &inputs) { inputs.ownEvents.reset(); }}),
                         [](const auto &param) { return std::string(param.param.name); });

// No target and no label are expected together, as the label names the target day.
struct JumpCase {
    const char *name;
    QList<QDate> openDays;
    QDate selected;
    std::optional<QDate> target;
    std::optional<QString> label;
};

class JumpSearch : public ::testing::TestWithParam<JumpCase>
{
};

TEST_P(JumpSearch, LeadsToTheFirstFreeDayAfterTheSelectedOneElseTheEarliest)
{
    const JumpCase &jump = GetParam();
    const CalendarFreeDays search(inputs(busyExcept(jump.openDays), friendsWith({}), jump.selected));

    EXPECT_EQ(search.jumpTarget(), jump.target);
    const FreeDayCardChoice choice = search.card();
    const auto *card = std::get_if<NotFreeDayChoice>(&choice);
    ASSERT_NE(card, nullptr);
    // PastSelectedDayStillLeadsOn selects the 5th, which is open but past: it still gets this
    // card, marked as past, and leads on to the 14th.
    EXPECT_EQ(card->past, jump.selected < kToday);
    EXPECT_EQ(card->label(), jump.label);
}

// From the 25th with the 14th and 18th open, the jump goes to the 14th, the earliest and not the
// nearest. Days before today are no targets, and neither is April 2nd from a day in March.
INSTANTIATE_TEST_SUITE_P(
    CalendarFreeDays, JumpSearch,
    ::testing::Values(JumpCase{"NextAfterTheDay",
                               {{2025, 3, 13}, {2025, 3, 14}, {2025, 3, 20}},
                               {2025, 3, 15},
                               QDate(2025, 3, 20),
                               u"3월 20일 목"_s},
                      JumpCase{"FirstAfterNotFirstOfMonth",
                               {{2025, 3, 13}, {2025, 3, 14}, {2025, 3, 28}},
                               {2025, 3, 12},
                               QDate(2025, 3, 13),
                               u"3월 13일 목"_s},
                      JumpCase{"EarliestBeforeWhenNoneAfter",
                               {{2025, 3, 14}, {2025, 3, 18}},
                               {2025, 3, 25},
                               QDate(2025, 3, 14),
                               u"3월 14일 금"_s},
                      JumpCase{
                          "PastDaysSkipped", {{2025, 3, 3}, {2025, 3, 10}}, {2025, 3, 25}, std::nullopt, std::nullopt},
                      JumpCase{"PastSelectedDayStillLeadsOn",
                               {{2025, 3, 5}, {2025, 3, 14}},
                               {2025, 3, 5},
                               QDate(2025, 3, 14),
                               u"3월 14일 금"_s},
                      JumpCase{"OnlyItsOwnMonth", {{2025, 4, 2}}, {2025, 3, 20}, std::nullopt, std::nullopt}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(CalendarFreeDays, AFreeDayNamesTheUserAndThePickedFriendsInOrder)
{
    const QDate day(2025, 3, 14);
    const CalendarFreeDays search(
        inputs({busy(u"own"_s, day, QTime(9, 0), 60)}, friendsWith({}, {busy(u"cara"_s, day, QTime(12, 0), 60)}), day));

    const FreeDayCardChoice choice = search.card();
    const auto *card = std::get_if<FreeDayChoice>(&choice);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->names, (QStringList{u"나"_s, u"ben"_s, u"cara"_s}));
    // The user takes 540 to 600 and Cara 720 to 780; what is left keeps both ends of the day, 0
    // and 1440.
    EXPECT_EQ(card->free.intervals, (QList<FreeInterval>{{0, 540}, {600, 720}, {780, 1440}}));
}

// The selected day lies in April while the grid shows March: each month counts its own friends'
// entries, and a third month none.
TEST(CalendarFreeDays, EachDayReadsTheFriendsEntriesOfItsOwnMonth)
{
    const QDate aprilDay(2025, 4, 9);
    FreeDayInputs split = inputs({}, friendsWith({busy(u"march"_s, QDate(2025, 3, 20), QTime(0, 0), 1380)}), aprilDay);
    // inputs() gave both months March's entries; this leaves them in the focused month alone.
    split.selectedMonth = friendsWith({busy(u"april"_s, aprilDay, QTime(0, 0), 1380)});
    const CalendarFreeDays search(split);

    EXPECT_EQ(test::titlesOf(search.dataFor(QDate(2025, 3, 20)).value(kBen.otherId)), QStringList{u"march"_s});
    EXPECT_EQ(test::titlesOf(search.dataFor(aprilDay).value(kBen.otherId)), QStringList{u"april"_s});
    EXPECT_TRUE(search.dataFor(QDate(2025, 5, 1)).isEmpty());
    EXPECT_FALSE(search.paintsFree(QDate(2025, 3, 20)));
    EXPECT_EQ(search.freeOf(aprilDay).longest(), (FreeInterval{1380, 1440}));
    // April 9th keeps only its last hour, so it is not free, and the search for the next day runs
    // in the selected month, April, not in the month the grid shows.
    EXPECT_EQ(search.card(), FreeDayCardChoice(NotFreeDayChoice{.past = false, .target = QDate(2025, 4, 10)}));
}

} // namespace
} // namespace velto
