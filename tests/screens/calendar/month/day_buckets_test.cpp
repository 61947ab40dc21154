#include "screens/calendar/day_buckets.h"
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

} // namespace
} // namespace velto
