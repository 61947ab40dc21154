#include "models/day_photo.h"
#include "models/local_time.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velto {
namespace {

using test::at;

TEST(ContentVisibilityDescription, FriendsTextOnlyForEveryone)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("everyone"), QStringLiteral("친구가 볼 수 있는 사진으로 담아요")},
        {QStringLiteral("EVERYONE"), QStringLiteral("나만 볼 수 있어요")},
        {QStringLiteral("private"), QStringLiteral("나만 볼 수 있어요")},
        {QString(), QStringLiteral("나만 볼 수 있어요")},
    };
    for (const auto &[visibility, description] : cases)
        EXPECT_EQ(ContentVisibility::description(visibility), description);
}

TEST(ContentVisibilityDescription, PhotosAndNotesStartPrivate)
{
    EXPECT_EQ(DayPhoto{}.visibility, QStringLiteral("private"));
    EXPECT_EQ(DayNote{}.visibility, QStringLiteral("private"));
    EXPECT_EQ(ContentVisibility::everyone, QStringLiteral("everyone"));
}

TEST(DayKey, PaddedYearMonthDay)
{
    const std::pair<QDateTime, QString> cases[] = {
        {at(2026, 1, 5), QStringLiteral("2026-01-05")},
        {at(2026, 3, 7, 23, 59, 59), QStringLiteral("2026-03-07")},
        {at(2026, 12, 31, 12), QStringLiteral("2026-12-31")},
        {at(987, 6, 15), QStringLiteral("0987-06-15")},
    };
    for (const auto &[dateTime, key] : cases) {
        EXPECT_EQ(dayKey(dateTime), key);
        EXPECT_EQ(dayKey(dateTime.date()), key);
    }
}

TEST(ParseDayKey, ReadsAndRollsOver)
{
    const std::pair<QString, QDate> cases[] = {
        {QStringLiteral("2026-01-05"), QDate(2026, 1, 5)},    {QStringLiteral("2026-1-5"), QDate(2026, 1, 5)},
        {QStringLiteral("2026-02-30"), QDate(2026, 3, 2)},    {QStringLiteral("2026-13-01"), QDate(2027, 1, 1)},
        {QStringLiteral("2026-00-10"), QDate(2025, 12, 10)},  {QStringLiteral("2026-03-00"), QDate(2026, 2, 28)},
        {QStringLiteral("2026-03-07-99"), QDate(2026, 3, 7)}, {QStringLiteral("2026-03-07-1-2"), QDate(2026, 3, 7)},
    };
    for (const auto &[key, date] : cases)
        EXPECT_EQ(parseDayKey(key), date) << key.toStdString();
}

TEST(ParseDayKey, FailsOnMalformedKeys)
{
    const QString tooShort[] = {QStringLiteral("2026-02"), QStringLiteral("2026")};
    for (const QString &key : tooShort)
        EXPECT_THROW((void)parseDayKey(key), std::out_of_range) << key.toStdString();

    const QString notNumbers[] = {QStringLiteral("2026-x-01"), QStringLiteral("2026-03-07-x"), QString(),
                                  QStringLiteral("2026-03-"), QStringLiteral("2026-x")};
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
    const QString face = QStringLiteral("😀"); // two UTF-16 units
    ASSERT_EQ(face.size(), 2);
    const QString a499(499, u'a');
    const QString a500(500, u'a');
    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"trimmed", QStringLiteral("  오늘 메모 \n"), QStringLiteral("오늘 메모")},
        {"only spaces", QStringLiteral(" \n\t "), QString()},
        {"empty", QString(), QString()},
        {"500 kept", a500, a500},
        {"501 cut to 500", QString(501, u'a'), a500},
        {"spaces around 500 trimmed first", QStringLiteral("   ") + a500 + QStringLiteral("  "), a500},
        {"pair ending at 500 kept", QString(498, u'a') + face + QStringLiteral("b"), QString(498, u'a') + face},
        {"pair over the limit dropped", a499 + face, a499},
        {"pair over the limit with more text", a499 + face + QStringLiteral("tail"), a499},
    };
    for (const Case &c : cases)
        EXPECT_EQ(noteTextForSaving(c.text), c.expected) << c.name;
}

} // namespace
} // namespace velto
