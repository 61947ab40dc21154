#include "models/event.h"
#include "models/local_time.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

Event timed(const QDateTime &start, const QDateTime &end)
{
    return Event{.id = u"e"_s, .title = u"t"_s, .startAt = start, .endAt = end};
}

TEST(EventOccursOn, TimedAndAllDayEntries)
{
    struct Case {
        const char *name;
        Event event;
        QDate day;
        bool expected;
    };
    Event allDay = timed(at(2026, 3, 3, 9), at(2026, 3, 5, 18));
    allDay.allDay = true;
    // Where the clock changes at midnight, 9 March 2025 begins at 01:00 and 2 November 2025 at the
    // first of its two midnights.
    const QDate springForward(2025, 3, 9);
    const QDate fallBack(2025, 11, 2);
    const Case cases[] = {
        {"ends at midnight: not the next day", timed(at(2026, 3, 3, 22), at(2026, 3, 4)), QDate(2026, 3, 4), false},
        {"ends at midnight: start day", timed(at(2026, 3, 3, 22), at(2026, 3, 4)), QDate(2026, 3, 3), true},
        {"ends after midnight", timed(at(2026, 3, 3, 22), at(2026, 3, 4, 0, 30)), QDate(2026, 3, 4), true},
        {"zero length at midnight", timed(at(2026, 3, 3), at(2026, 3, 3)), QDate(2026, 3, 3), true},
        {"ends as a day without 00:00 begins", timed(at(2025, 3, 8, 22), dayStart(springForward)), springForward,
         false},
        {"runs into a day without 00:00", timed(at(2025, 3, 8, 22), at(2025, 3, 9, 1, 30)), springForward, true},
        {"ends as a day with two midnights begins", timed(at(2025, 11, 1, 22), dayStart(fallBack)), fallBack, false},
        {"ends an hour into the day, at its second midnight where it has two",
         timed(at(2025, 11, 1, 22), dayStart(fallBack).addSecs(3600)), fallBack, true},
        {"from the first of a day's two midnights to the second",
         timed(dayStart(fallBack), dayStart(fallBack).addSecs(3600)), fallBack, true},
        {"all day first", allDay, QDate(2026, 3, 3), true},
        {"all day middle", allDay, QDate(2026, 3, 4), true},
        {"all day last", allDay, QDate(2026, 3, 5), true},
        {"all day after", allDay, QDate(2026, 3, 6), false},
        {"before", timed(at(2026, 3, 3, 9), at(2026, 3, 3, 10)), QDate(2026, 3, 2), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.event.occursOn(c.day), c.expected) << c.name;
}

TEST(EventRunMinutes, CountsWholeMinutes)
{
    Event event = timed(at(2026, 3, 3, 9), at(2026, 3, 3, 12));
    EXPECT_FALSE(event.runMinutes(at(2026, 3, 3, 11)).has_value());
    EXPECT_EQ(event.runState(), EventRunState::idle);

    event.startedAt = at(2026, 3, 3, 10);
    EXPECT_EQ(event.runState(), EventRunState::running);
    EXPECT_EQ(event.runMinutes(at(2026, 3, 3, 10, 0, 59)), 0);
    EXPECT_EQ(event.runMinutes(at(2026, 3, 3, 11, 30, 40)), 90);

    event.endedAt = at(2026, 3, 3, 9, 30);
    EXPECT_EQ(event.runState(), EventRunState::ended);
    EXPECT_EQ(event.runMinutes(at(2026, 3, 3, 12)), 0);
}

TEST(EventVisibilityNames, FromNameIsExactWithBusyOnlyFallback)
{
    EXPECT_EQ(EventVisibility::fromName(u"private"_s), EventVisibility::private_);
    EXPECT_EQ(EventVisibility::fromName(u"everyone"_s), EventVisibility::everyone);
    EXPECT_EQ(EventVisibility::fromName(u"Private"_s), EventVisibility::busyOnly);
    EXPECT_EQ(EventVisibility::fromName(QString()), EventVisibility::busyOnly);
    EXPECT_EQ(EventVisibility(EventVisibility::private_).name(), u"private"_s);
    EXPECT_EQ(EventVisibility(EventVisibility::everyone).label(), u"친구 공개"_s);
    EXPECT_EQ(EventVisibility(EventVisibility::busyOnly).label(), u"바쁨만"_s);
    EXPECT_EQ(EventVisibility(EventVisibility::private_).label(), u"비공개"_s);
}

} // namespace
} // namespace velto
