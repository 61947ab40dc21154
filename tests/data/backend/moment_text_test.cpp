/*
 * Checks momentOf, which turns an ISO 8601 stamp into milliseconds since the epoch, or into no
 * value when the stamp is invalid or names no zone. A table of fixed stamps pins the expected
 * numbers for both momentOf and QDateTime, and 20,000 random stamps then hold the two against each
 * other. Stamps without a zone are tested apart and not compared with QDateTime, which reads them
 * as local time.
 */
#include "data/backend/moment_text.h"

#include <QDateTime>
#include <QList>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

// What QDateTime makes of a stamp, which the quick reading must give too.
std::optional<qint64> parsedByQt(const QString &text)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return parsed.isValid() ? std::optional(parsed.toMSecsSinceEpoch()) : std::nullopt;
}

TEST(MomentText, StampsWithAZoneGiveTheirMoment)
{
    struct Case {
        QString text;
        std::optional<qint64> expected;
    };
    // The first four texts are one moment: 18:30 at +09:30 and 23:00 the day before at -10:00 are
    // both 09:00 UTC. Digits beyond the third decide the rounding, so .123456 gives 123 ms while
    // .9996 gives 1000 ms.
    const QList<Case> cases{
        {u"2025-03-05T09:00:00+00:00"_s, 1'741'165'200'000},
        {u"2025-03-05T09:00:00Z"_s, 1'741'165'200'000},
        {u"2025-03-05T18:30:00+09:30"_s, 1'741'165'200'000},
        {u"2025-03-04T23:00:00-10:00"_s, 1'741'165'200'000},
        {u"2025-03-05T09:00:00.5+00:00"_s, 1'741'165'200'500},
        {u"2025-03-05T09:00:00.12Z"_s, 1'741'165'200'120},
        {u"2025-03-05T09:00:00.123456+00:00"_s, 1'741'165'200'123},
        // Rounded to the millisecond, into the next second too.
        {u"2025-03-05T09:00:00.9996+00:00"_s, 1'741'165'201'000},
        {u"1999-12-31T23:59:59.999999Z"_s, 946'684'800'000},
        {u"2024-02-29T00:00:00Z"_s, 1'709'164'800'000},
        {u"1969-12-31T23:59:59Z"_s, -1'000},
        {u"0001-01-01T00:00:00Z"_s, -62'135'596'800'000},
        // Midnight at the end of a day, which QDateTime takes too.
        {u"2025-03-05T24:00:00Z"_s, 1'741'219'200'000},
        {u"2025-03-05T09:00:00,5Z"_s, 1'741'165'200'500},
        // No valid time, or no zone: no moment.
        {u"2025-02-29T09:00:00Z"_s, std::nullopt},
        {u"2025-13-01T09:00:00Z"_s, std::nullopt},
        {u"2025-03-05T09:00:60Z"_s, std::nullopt},
        {u"2025-03-05T09:00:00+25:00"_s, std::nullopt},
        {u"2025-03-05T09:00:00.Z"_s, std::nullopt},
        {u"2025-03-05T09:00:00.12a+00:00"_s, std::nullopt},
        {u"0000-01-01T00:00:00Z"_s, std::nullopt},
        {u"２０２５-03-05T09:00:00Z"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(momentOf(c.text), c.expected) << c.text.toStdString();
        EXPECT_EQ(parsedByQt(c.text), c.expected) << c.text.toStdString();
    }
}

TEST(MomentText, StampsWithoutAZoneHaveNoMoment)
{
    for (const QString &text : {u"2025-03-05T09:00:00"_s, u"2025-03-05T09:00:00.500"_s, u"2025-03-05"_s})
        EXPECT_EQ(momentOf(text), std::nullopt) << text.toStdString();
}

TEST(MomentText, RandomStampsGiveWhatQDateTimeReads)
{
    // The fixed seed repeats the same stamps on a later run with the same library, so a failure
    // can be reproduced.
    std::mt19937 random(34);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 20'000; ++round) {
        // The ranges reach just past what is valid, with month 0 and 13, day 0, and minute and
        // second 60, so that refusals are compared as well as moments.
        QString text = u"%1-%2-%3T%4:%5:%6"_s.arg(pick(1, 9999), 4, 10, QChar(u'0'))
                           .arg(pick(0, 13), 2, 10, QChar(u'0'))
                           .arg(pick(0, 31), 2, 10, QChar(u'0'))
                           .arg(pick(0, 24), 2, 10, QChar(u'0'))
                           .arg(pick(0, 60), 2, 10, QChar(u'0'))
                           .arg(pick(0, 60), 2, 10, QChar(u'0'));
        // A draw of -2 or -1 leaves the fraction out, and 0 leaves a bare point with no digits.
        if (const int digits = pick(-2, 10); digits >= 0) {
            text += u'.';
            // One digit in four is forced to 9 before the even draw, which makes fractions that
            // round up into the next second more frequent.
            for (int digit = 0; digit < digits; ++digit)
                text += QChar(u'0' + (pick(0, 3) == 0 ? 9 : pick(0, 9)));
        }
        if (pick(0, 3) == 0)
            text += u'Z';
        else
            text += u"%1%2:%3"_s.arg(pick(0, 1) ? u'+' : u'-')
                        .arg(pick(0, 16), 2, 10, QChar(u'0'))
                        .arg(pick(0, 60), 2, 10, QChar(u'0'));
        ASSERT_EQ(momentOf(text), parsedByQt(text)) << text.toStdString();
    }
}

} // namespace
} // namespace velto::backend
