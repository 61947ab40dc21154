/*
 * Checks the step between found candidates and the rows a user picks from. Candidates are compared
 * with the events already kept, and captureItemsFor turns that and the candidate's own doubts into
 * the initial tick. The tick alone does not allow saving: a row must also have a date and not be
 * saved yet. The small builders below make events and candidates that differ only in what a case
 * is about.
 */
#include "models/capture_item.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The review's rows: which candidates look like events already kept, which start ticked, and
// the theme new events get.
namespace velto {
namespace {

// The title doubles as the id, and start and end are the same moment, the form a one-day event
// has.
[[nodiscard]] Event allDayEvent(const QString &title, const QDate &day)
{
    return {.id = title,
            .title = title,
            .startAt = test::at(day.year(), day.month(), day.day()),
            .endAt = test::at(day.year(), day.month(), day.day()),
            .allDay = true};
}

[[nodiscard]] Event timedEvent(const QString &title, const QDateTime &start)
{
    return {.id = title, .title = title, .startAt = start, .endAt = start.addSecs(3600)};
}

[[nodiscard]] CaptureCandidate allDayCandidate(const QString &title, const QDate &day)
{
    return {.id = u"c"_s, .title = title, .date = day, .allDay = true};
}

// The start is counted in minutes from midnight, so 14 * 60 is compared with an event at 14:00.
[[nodiscard]] CaptureCandidate timedCandidate(const QString &title, const QDate &day, int start)
{
    return {.id = u"c"_s, .title = title, .date = day, .startMinutes = start};
}

// Titles are compared without white space and case. A key of two or more may also lie inside the
// event's title, as 회의 does in 주간 회의, but a key of one must be equal, or "A" would match "AB". A
// blank event title must be kept out explicitly, because an empty string is contained in every
// other. Day, kind and start minute have to agree as well: 14:00 against 14:05 is no duplicate.
TEST(CaptureDuplicates, MatchOnTheSameDayKindAndMinuteByTitleKey)
{
    const QDate may5(2025, 5, 5);
    const struct {
        const char *name;
        CaptureCandidate candidate;
        QList<Event> events;
        bool duplicate;
    } cases[] = {
        {"spaces and case do not count", allDayCandidate(u"팀 회의"_s, may5), {allDayEvent(u"팀회의"_s, may5)}, true},
        {"an ideographic space neither",
         allDayCandidate(u"팀\u3000회의"_s, may5),
         {allDayEvent(u"팀회의"_s, may5)},
         true},
        {"latin case folds", allDayCandidate(u"Team Sync"_s, may5), {allDayEvent(u"teamsync"_s, may5)}, true},
        {"all-day against timed",
         allDayCandidate(u"팀 회의"_s, may5),
         {timedEvent(u"팀회의"_s, test::at(2025, 5, 5, 10))},
         false},
        {"another day", allDayCandidate(u"팀 회의"_s, may5), {allDayEvent(u"팀회의"_s, QDate(2025, 5, 6))}, false},
        {"containment of two or more",
         timedCandidate(u"회의"_s, may5, 14 * 60),
         {timedEvent(u"주간 회의"_s, test::at(2025, 5, 5, 14))},
         true},
        {"another minute",
         timedCandidate(u"회의"_s, may5, 14 * 60),
         {timedEvent(u"주간 회의"_s, test::at(2025, 5, 5, 14, 5))},
         false},
        {"timed against all-day", timedCandidate(u"회의"_s, may5, 14 * 60), {allDayEvent(u"회의"_s, may5)}, false},
        {"one unit matches only itself",
         timedCandidate(u"A"_s, may5, 600),
         {timedEvent(u"AB"_s, test::at(2025, 5, 5, 10))},
         false},
        {"one unit equal", timedCandidate(u"a"_s, may5, 600), {timedEvent(u"A"_s, test::at(2025, 5, 5, 10))}, true},
        {"a blank event title", allDayCandidate(u"회의"_s, may5), {allDayEvent(u" "_s, may5)}, false},
        {"undated",
         CaptureCandidate{.id = u"c"_s, .title = u"회의"_s, .allDay = true},
         {allDayEvent(u"회의"_s, may5)},
         false},
        {"the first of several",
         allDayCandidate(u"생일"_s, may5),
         {allDayEvent(u"출근"_s, may5), allDayEvent(u"엄마 생일"_s, may5)},
         true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDuplicateOfExisting(c.candidate, c.events), c.duplicate) << c.name;
}

// Each row after the first breaks one condition: a doubt, a missing date, an event already kept.
// The undated row carries a doubt too, as a candidate read without a date does.
TEST(CaptureItems, StartTickedOnlyWhenDatedClearAndNew)
{
    const QDate day(2025, 5, 5);
    const QList<CaptureCandidate> found{
        {.id = u"plain"_s, .title = u"점심"_s, .date = day, .allDay = true},
        {.id = u"doubt"_s, .title = u"저녁"_s, .date = day, .allDay = true, .needsCheck = true},
        {.id = u"undated"_s, .title = u"회식"_s, .allDay = true, .needsCheck = true},
        {.id = u"known"_s, .title = u"팀 회의"_s, .date = day, .allDay = true},
    };
    const QList<CaptureItem> items = captureItemsFor(found, {allDayEvent(u"팀회의"_s, day)});
    // The rows below are read by index, in the order of the candidates.
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0].selected);
    EXPECT_FALSE(items[1].selected);
    EXPECT_FALSE(items[2].selected);
    EXPECT_FALSE(items[3].selected);
    EXPECT_TRUE(items[3].duplicate);
    EXPECT_FALSE(items[0].duplicate);
    EXPECT_FALSE(items[2].selectable());
    // Ticked by hand here, to show that savable() checks the date and the saved mark itself
    // instead of relying on the tick.
    EXPECT_FALSE((CaptureItem{.candidate = found[2], .selected = true}.savable()));
    EXPECT_FALSE((CaptureItem{.candidate = found[0], .selected = true, .saved = true}.savable()));
}

// The id wins wherever it stands: theme-meet comes last in the list, after a theme whose name
// would match. Only without that id does the name 약속 decide, giving t9, and with neither there is
// no theme.
TEST(CaptureItems, TheMeetingThemeIsFoundByIdThenByName)
{
    const EventTheme meet{.id = u"theme-meet"_s, .name = u"모임"_s};
    const EventTheme promise{.id = u"t9"_s, .name = u"약속"_s};
    const EventTheme work{.id = u"t1"_s, .name = u"일"_s};
    EXPECT_EQ(meetingThemeId({work, promise, meet}), u"theme-meet"_s);
    EXPECT_EQ(meetingThemeId({work, promise}), u"t9"_s);
    EXPECT_EQ(meetingThemeId({work}), std::nullopt);
    EXPECT_EQ(meetingThemeId({}), std::nullopt);
}

} // namespace
} // namespace velto
