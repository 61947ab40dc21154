/*
 * Checks a birthday kept as month and day without a year: which pairs are valid, how one is read
 * from JSON, on which date it is celebrated, and how it is written, compared and hashed. Since
 * there is no year, 29 February must be accepted as a value and is only placed on a real day when
 * a concrete date is asked about.
 */
#include "models/birthday.h"

#include <QJsonValue>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// February goes up to 29, whatever the year. Zero and negative months or days are refused.
TEST(BirthdayIsValid, MonthsHaveTheirLongestLength)
{
    const std::tuple<int, int, bool> cases[] = {
        {2, 29, true}, {2, 30, false}, {4, 30, true}, {4, 31, false}, {6, 31, false}, {9, 31, false}, {11, 31, false},
        {1, 31, true}, {12, 31, true}, {0, 1, false}, {13, 1, false}, {1, 0, false},  {-1, 5, false},
    };
    for (const auto &[month, day, valid] : cases)
        EXPECT_EQ((Birthday{.month = month, .day = day}).isValid(), valid) << month << "/" << day;
}

TEST(BirthdayOf, NeedsTwoNumbersFormingAValidDay)
{
    struct Case {
        const char *name;
        QJsonValue month;
        QJsonValue day;
        std::optional<Birthday> expected;
    };
    const Case cases[] = {
        {"29 February", 2, 29, Birthday{2, 29}},
        {"30 February", 2, 30, std::nullopt},
        {"fractions cut", 2.9, 14.7, Birthday{2, 14}},
        {"just under the next month", 12.99, 31.5, Birthday{12, 31}},
        {"negative fraction cuts to zero", -0.5, 1, std::nullopt},
        {"month as text", u"2"_s, 14, std::nullopt},
        {"day as text", 2, u"14"_s, std::nullopt},
        {"null", QJsonValue(), 14, std::nullopt},
        {"boolean", true, 1, std::nullopt},
        {"too large for an int", 1e300, 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(birthdayOf(c.month, c.day), c.expected) << c.name;
}

// 1900 is divisible by 100 but not by 400, so it is a common year and the 28th counts; 2000 is a
// leap year, so the 28th does not. The birthday never moves to 1 March.
TEST(BirthdayIsOn, TwentyNinthOfFebruaryFallsOnTheTwentyEighthInCommonYears)
{
    const Birthday leapDay{.month = 2, .day = 29};
    const Birthday march3{.month = 3, .day = 3};
    const std::tuple<Birthday, QDate, bool> cases[] = {
        {leapDay, QDate(2025, 2, 28), true}, {leapDay, QDate(2024, 2, 28), false}, {leapDay, QDate(2024, 2, 29), true},
        {leapDay, QDate(2025, 3, 1), false}, {leapDay, QDate(1900, 2, 28), true},  {leapDay, QDate(2000, 2, 28), false},
        {march3, QDate(2026, 3, 3), true},   {march3, QDate(2026, 3, 4), false},   {march3, QDate(2026, 4, 3), false},
    };
    for (const auto &[birthday, date, expected] : cases)
        EXPECT_EQ(birthday.isOn(date), expected)
            << birthday.toString().toStdString() << " on " << date.toString(Qt::ISODate).toStdString();
}

TEST(BirthdayTexts, LabelAndTextForm)
{
    EXPECT_EQ((Birthday{.month = 3, .day = 3}).label(), u"3월 3일"_s);
    EXPECT_EQ((Birthday{.month = 12, .day = 25}).label(), u"12월 25일"_s);
    EXPECT_EQ((Birthday{.month = 3, .day = 3}).toString(), u"Birthday(3/3)"_s);
}

// The same seed must give equal values the same hash. The 6/5 row guards against comparing month
// and day as an unordered pair.
TEST(BirthdayEquality, ComparesBothFieldsAndHashesAlike)
{
    const Birthday a{.month = 5, .day = 6};
    EXPECT_EQ(a, (Birthday{.month = 5, .day = 6}));
    EXPECT_EQ(qHash(a, 3), qHash(Birthday{.month = 5, .day = 6}, 3));
    EXPECT_NE(a, (Birthday{.month = 6, .day = 5}));
    EXPECT_NE(a, (Birthday{.month = 5, .day = 7}));
}

// An entry is a friend's unless marked as mine, and the title of one's own leaves the name out.
TEST(BirthdayEntryTitle, OwnOrFriendsBirthday)
{
    const BirthdayEntry friendEntry{.name = u"A"_s, .birthday = {.month = 1, .day = 2}};
    const BirthdayEntry mine{.name = u"나"_s, .birthday = {.month = 1, .day = 2}, .isMine = true};
    EXPECT_EQ(friendEntry.title(), u"A 님 생일이에요"_s);
    EXPECT_EQ(mine.title(), u"내 생일이에요"_s);
}

} // namespace
} // namespace velto
