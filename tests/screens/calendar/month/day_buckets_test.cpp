/*
 * Checks that sorting a list of entries into the days of a span gives each day the right entries
 * in the right order. The first test spells out small cases by hand; the second compares the
 * buckets with eventsOn(), a direct scan of the same list, for each day of two months.
 */
#include "screens/calendar/day_buckets.h"
#include "screens/calendar/screen/calendar_days.h"
#include "support/test_records.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

[[nodiscard]] QStringList titles(const QList<Event> &events)
{
    QStringList names;
    for (const Event &event : events)
        names.append(event.title);
    return names;
}

TEST(DayBuckets, SortsEachDayOnceAllDayFirstThenByStart)
{
    const QDate first(2025, 3, 1);
    Event late = test::plainEvent(u"저녁"_s, QDateTime(QDate(2025, 3, 7), QTime(19, 0)));
    Event early = test::plainEvent(u"아침"_s, QDateTime(QDate(2025, 3, 7), QTime(7, 0)));
    Event trip = test::plainEvent(u"여행"_s, QDateTime(QDate(2025, 2, 27), QTime(0, 0)));
    trip.allDay = true;
    // The end day of an all-day entry counts, so the trip is still on the 8th. The timed night
    // entry below ends at the same instant and is not.
    trip.endAt = QDateTime(QDate(2025, 3, 8), QTime(0, 0));
    // Ends at midnight: not on the day it ends.
    Event night = test::plainEvent(u"야간"_s, QDateTime(QDate(2025, 3, 7), QTime(22, 0)));
    night.endAt = QDateTime(QDate(2025, 3, 8), QTime(0, 0));
    const Event outside = test::plainEvent(u"다음 해"_s, QDateTime(QDate(2026, 3, 7), QTime(9, 0)));

    const DayBuckets buckets({late, night, outside, early, trip}, first, QDate(2025, 3, 31));
    EXPECT_EQ(titles(buckets.on({2025, 3, 7})), (QStringList{u"여행"_s, u"아침"_s, u"저녁"_s, u"야간"_s}));
    EXPECT_EQ(titles(buckets.on({2025, 3, 8})), QStringList{u"여행"_s});
    EXPECT_EQ(titles(buckets.on({2025, 3, 1})), QStringList{u"여행"_s}) << "begun before the span";
    EXPECT_TRUE(buckets.on({2025, 3, 9}).isEmpty());
    EXPECT_TRUE(buckets.on({2025, 4, 1}).isEmpty()) << "outside the span";
    EXPECT_EQ(titles(filteredByTheme(buckets.on({2025, 3, 7}), u"none"_s)), QStringList{});
}

TEST(DayBuckets, EachDayOfTheSpanHoldsWhatAScanOfEveryEntryFindsInTheSameOrder)
{
    const QDate first(2025, 3, 1);
    const QDate last(2025, 4, 30);
    QList<Event> events;
    // Ties of start and of kind, days across the span's ends, entries ending as a day begins.
    for (int index = 0; index < 120; ++index) {
        // Offsets run from -5 to 64, that is from 24 February to 4 May, so entries begin before,
        // inside and after the span. From index 70 on the days repeat.
        const QDate day = first.addDays(index % 70 - 5);
        Event event = test::plainEvent(u"일정 %1"_s.arg(index), QDateTime(day, QTime(index % 3 * 8, 0)));
        event.allDay = index % 7 == 0;
        // Index 5, for example, starts on 1 March at 16:00 and ends on 2 March at 00:00, just as
        // that day begins.
        event.endAt = QDateTime(day.addDays(index % 4), QTime(index % 5 == 0 ? 0 : 12, 0));
        events.append(event);
    }
    const DayBuckets buckets(events, first, last);
    // Starts a day early and ends a day late, so spans() is also seen to refuse both neighbours.
    for (QDate day = first.addDays(-1); day <= last.addDays(1); day = day.addDays(1)) {
        EXPECT_EQ(buckets.spans(day), first <= day && day <= last) << day.toString(Qt::ISODate).toStdString();
        if (buckets.spans(day)) {
            EXPECT_EQ(titles(buckets.on(day)), titles(eventsOn(events, day)))
                << day.toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace
} // namespace velto
