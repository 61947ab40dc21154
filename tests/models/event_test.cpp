#include "models/event.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::at;

Event timed(const QDateTime &start, const QDateTime &end)
{
    return Event{.id = QStringLiteral("e"), .title = QStringLiteral("t"), .startAt = start, .endAt = end};
}

TEST(EventOccursOn, TimedAndAllDayEntries)
{
    struct Case {
        const char *name;
        Event event;
        QDateTime day;
        bool expected;
    };
    Event allDay = timed(at(2026, 3, 3, 9), at(2026, 3, 5, 18));
    allDay.allDay = true;
    const Case cases[] = {
        {"ends at midnight: not the next day", timed(at(2026, 3, 3, 22), at(2026, 3, 4)), at(2026, 3, 4), false},
        {"ends at midnight: start day", timed(at(2026, 3, 3, 22), at(2026, 3, 4)), at(2026, 3, 3, 12), true},
        {"ends after midnight", timed(at(2026, 3, 3, 22), at(2026, 3, 4, 0, 30)), at(2026, 3, 4), true},
        {"zero length at midnight", timed(at(2026, 3, 3), at(2026, 3, 3)), at(2026, 3, 3), true},
        {"all day first", allDay, at(2026, 3, 3), true},
        {"all day middle", allDay, at(2026, 3, 4, 23, 59), true},
        {"all day last", allDay, at(2026, 3, 5), true},
        {"all day after", allDay, at(2026, 3, 6), false},
        {"before", timed(at(2026, 3, 3, 9), at(2026, 3, 3, 10)), at(2026, 3, 2), false},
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
    EXPECT_EQ(EventVisibility::fromName(QStringLiteral("private")), EventVisibility::private_);
    EXPECT_EQ(EventVisibility::fromName(QStringLiteral("everyone")), EventVisibility::everyone);
    EXPECT_EQ(EventVisibility::fromName(QStringLiteral("Private")), EventVisibility::busyOnly);
    EXPECT_EQ(EventVisibility::fromName(QString()), EventVisibility::busyOnly);
    EXPECT_EQ(EventVisibility(EventVisibility::private_).name(), QStringLiteral("private"));
    EXPECT_EQ(EventVisibility(EventVisibility::everyone).label(), QStringLiteral("친구 공개"));
    EXPECT_EQ(EventVisibility(EventVisibility::busyOnly).label(), QStringLiteral("바쁨만"));
    EXPECT_EQ(EventVisibility(EventVisibility::private_).label(), QStringLiteral("비공개"));
}

TEST(DateOnly, DropsTimeOfDay)
{
    EXPECT_EQ(dateOnly(at(2026, 3, 7, 23, 59, 59)), at(2026, 3, 7));
    EXPECT_EQ(dateOnly(at(2026, 3, 7, 23, 59, 59)).timeSpec(), Qt::LocalTime);
}

} // namespace
} // namespace velto
