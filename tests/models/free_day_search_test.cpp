#include "models/free_day_search.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// March 2026 with common free days on the given dates only.
[[nodiscard]] QList<FreeDay> marchFreeOn(const QList<int> &days)
{
    QList<FreeDay> month(31, FreeDay{{{600, 700}}});
    for (const int day : days)
        month[day - 1] = FreeDay{{{600, 780}}};
    return month;
}

TEST(NextCommonFreeDay, TheFirstAfterTheDayElseTheEarliestNeverBeforeToday)
{
    const QDate first(2026, 3, 1);
    struct Case {
        QList<int> free;
        int selected;
        int today;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {{5, 14, 20}, 10, 1, 14},   // the first after, not the first of the month
        {{5, 14, 20}, 25, 1, 5},    // none after: the earliest
        {{5, 14, 20}, 25, 8, 14},   // days before today are never free
        {{5}, 25, 8, std::nullopt}, // only past ones
        {{}, 10, 1, std::nullopt},  // none at all
        {{10}, 10, 1, 10},          // the selected day itself only when nothing else
        {{10, 12}, 10, 1, 12},
    };
    for (const Case &c : cases) {
        const std::optional<QDate> found =
            nextCommonFreeDay(first, marchFreeOn(c.free), QDate(2026, 3, c.selected), QDate(2026, 3, c.today));
        EXPECT_EQ(found, c.expected ? std::optional(QDate(2026, 3, *c.expected)) : std::nullopt)
            << "selected " << c.selected << ", today " << c.today;
    }
}

TEST(NextCommonFreeDay, ADayOfExactlyThreeHoursIsFreeAndOneMinuteLessIsNot)
{
    const QDate first(2026, 3, 1);
    QList<FreeDay> month(31, FreeDay{});
    month[4] = FreeDay{{{600, 779}}};
    month[6] = FreeDay{{{600, 780}}};
    EXPECT_EQ(nextCommonFreeDay(first, month, QDate(2026, 3, 1), QDate(2026, 3, 1)), QDate(2026, 3, 7));
}

TEST(FreeDayJumpLabel, MonthDayAndWeekdayLetter)
{
    EXPECT_EQ(freeDayJumpLabel(QDate(2025, 3, 14)), u"3월 14일 금"_s);
    EXPECT_EQ(freeDayJumpLabel(QDate(2026, 12, 6)) + u"로 가기"_s, u"12월 6일 일로 가기"_s);
}

} // namespace
} // namespace velto
