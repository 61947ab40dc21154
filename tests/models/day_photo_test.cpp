#include "models/day_photo.h"
#include "models/local_time.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

TEST(ContentVisibilityDescription, FriendsTextOnlyForEveryone)
{
    const std::pair<QString, QString> cases[] = {
        {u"everyone"_s, u"친구가 볼 수 있는 사진으로 담아요"_s},
        {u"EVERYONE"_s, u"나만 볼 수 있어요"_s},
        {u"private"_s, u"나만 볼 수 있어요"_s},
        {QString(), u"나만 볼 수 있어요"_s},
    };
    for (const auto &[visibility, description] : cases)
        EXPECT_EQ(ContentVisibility::description(visibility), description);
}

TEST(ContentVisibilityDescription, PhotosAndNotesStartPrivate)
{
    EXPECT_EQ(DayPhoto{}.visibility, u"private"_s);
    EXPECT_EQ(DayNote{}.visibility, u"private"_s);
    EXPECT_EQ(ContentVisibility::everyone, u"everyone"_s);
}

TEST(DayKey, PaddedYearMonthDay)
{
    const std::pair<QDateTime, QString> cases[] = {
        {at(2026, 1, 5), u"2026-01-05"_s},
        {at(2026, 3, 7, 23, 59, 59), u"2026-03-07"_s},
        {at(2026, 12, 31, 12), u"2026-12-31"_s},
        {at(987, 6, 15), u"0987-06-15"_s},
    };
    for (const auto &[dateTime, key] : cases) {
        EXPECT_EQ(dayKey(dateTime), key);
        EXPECT_EQ(dayKey(dateTime.date()), key);
    }
}

TEST(ParseDayKey, ReadsAndRollsOver)
{
    const std::pair<QString, QDate> cases[] = {
        {u"2026-01-05"_s, QDate(2026, 1, 5)},    {u"2026-1-5"_s, QDate(2026, 1, 5)},
        {u"2026-02-30"_s, QDate(2026, 3, 2)},    {u"2026-13-01"_s, QDate(2027, 1, 1)},
        {u"2026-00-10"_s, QDate(2025, 12, 10)},  {u"2026-03-00"_s, QDate(2026, 2, 28)},
        {u"2026-03-07-99"_s, QDate(2026, 3, 7)}, {u"2026-03-07-1-2"_s, QDate(2026, 3, 7)},
    };
    for (const auto &[key, date] : cases)
        EXPECT_EQ(parseDayKey(key), date) << key.toStdString();
}

TEST(ParseDayKey, FailsOnMalformedKeys)
{
    const QString tooShort[] = {u"2026-02"_s, u"2026"_s};
    for (const QString &key : tooShort)
        EXPECT_THROW((void)parseDayKey(key), std::out_of_range) << key.toStdString();

    const QString notNumbers[] = {u"2026-x-01"_s, u"2026-03-07-x"_s, QString(), u"2026-03-"_s, u"2026-x"_s};
    for (const QString &key : notNumbers)
        EXPECT_THROW((void)parseDayKey(key), std::invalid_argument) << key.toStdString();
}

TEST(ParseDayKey, RoundTripsOnClockChangeDays)
{
    // The first two have no 00:00 and two of them where the clock changes at midnight.
    const QDate days[] = {QDate(2026, 3, 8), QDate(2026, 11, 1), QDate(2026, 3, 29), QDate(2026, 10, 25)};
    for (const QDate &day : days) {
        EXPECT_EQ(dayKey(day), day.toString(Qt::ISODate));
        EXPECT_EQ(parseDayKey(dayKey(day)), day);
        EXPECT_EQ(dayKey(dayStart(day)), dayKey(day)) << "the day's first moment is on it";
    }
}

TEST(NoteTextForSaving, TrimsAndCutsWithoutSplittingPairs)
{
    const QString face = u"😀"_s; // two UTF-16 units
    ASSERT_EQ(face.size(), 2);
    const QString a499(499, u'a');
    const QString a500(500, u'a');
    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"trimmed", u"  오늘 메모 \n"_s, u"오늘 메모"_s},
        {"only spaces", u" \n\t "_s, QString()},
        {"empty", QString(), QString()},
        {"500 kept", a500, a500},
        {"501 cut to 500", QString(501, u'a'), a500},
        {"spaces around 500 trimmed first", u"   "_s + a500 + u"  "_s, a500},
        {"pair ending at 500 kept", QString(498, u'a') + face + u"b"_s, QString(498, u'a') + face},
        {"pair over the limit dropped", a499 + face, a499},
        {"pair over the limit with more text", a499 + face + u"tail"_s, a499},
    };
    for (const Case &c : cases)
        EXPECT_EQ(noteTextForSaving(c.text), c.expected) << c.name;
}

} // namespace
} // namespace velto
