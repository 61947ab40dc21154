/*
 * Checks Korean date and time text, first the translation of a pattern into Qt's letters and then
 * the finished strings for dates, times and both together.
 */
#include "models/korean_format.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Qt reads h as a 24-hour value unless the pattern also has an AM/PM marker. The hour is therefore
// worked out beforehand and put in as quoted text: 14 becomes '2' and 0 becomes '12'. Up to three
// E give the short weekday and more give the full one, while quoted text is left alone.
TEST(KoreanFormat, ThePatternsOfTheScreensReadInQtsLetters)
{
    struct Case {
        QString part;
        int hour;
        QString qt;
    };
    const Case cases[] = {
        {u"M월 d일 EEEE"_s, 0, u"M월 d일 dddd"_s},
        {u"M월 d일 (E)"_s, 0, u"M월 d일 (ddd)"_s},
        {u"EEE"_s, 0, u"ddd"_s},
        {u"a h:mm"_s, 14, u"AP '2':mm"_s},
        {u"yyyy년 M월 d일"_s, 0, u"yyyy년 M월 d일"_s},
        {u"h:mm"_s, 0, u"'12':mm"_s},
        {u"hh:mm"_s, 9, u"'09':mm"_s},
        {u"HH:mm"_s, 9, u"HH:mm"_s},
        {u"'a' a"_s, 0, u"'a' AP"_s},
        {u"EEEEE"_s, 0, u"dddd"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qtDatePattern(c.part, c.hour), c.qt) << c.part.toStdString();
}

// The row with h:mm alone must give 2:05 for 14:05, where Qt's own h would print 14.
TEST(KoreanFormat, DatesAndTimesComeOutInKorean)
{
    const QDateTime friday(QDate(2025, 3, 7), QTime(14, 5));
    const std::pair<QString, QString> cases[] = {
        {u"M월 d일 EEEE"_s, u"3월 7일 금요일"_s},
        {u"M월 d일 (E)"_s, u"3월 7일 (금)"_s},
        {u"yyyy년 M월 d일"_s, u"2025년 3월 7일"_s},
        {u"a h:mm"_s, u"오후 2:05"_s},
        {u"h:mm"_s, u"2:05"_s},
        {u"M월 d일"_s, u"3월 7일"_s},
    };
    for (const auto &[pattern, text] : cases)
        EXPECT_EQ(koreanDateTime(friday, pattern), text) << pattern.toStdString();
}

TEST(KoreanFormat, MonthDayAndTheFullWeekdayName)
{
    const std::pair<QDate, QString> cases[] = {
        {QDate(2026, 1, 4), u"1월 4일 일요일"_s},
        {QDate(2026, 3, 7), u"3월 7일 토요일"_s},
        {QDate(2026, 12, 25), u"12월 25일 금요일"_s},
        {QDate(2025, 1, 1), u"1월 1일 수요일"_s},
    };
    for (const auto &[date, text] : cases)
        EXPECT_EQ(koreanDate(date, u"M월 d일 EEEE"), text) << date.toString(Qt::ISODate).toStdString();
}

// Half past midnight reads 12:30 in the morning and noon 12:00 in the afternoon, so an hour of 0
// is not shown.
TEST(KoreanFormat, TheHalvesOfTheDayAndTheTwelveOClocks)
{
    const std::pair<QTime, QString> cases[] = {
        {QTime(0, 30), u"오전 12:30"_s}, {QTime(9, 0), u"오전 9:00"_s},  {QTime(11, 59), u"오전 11:59"_s},
        {QTime(12, 0), u"오후 12:00"_s}, {QTime(13, 5), u"오후 1:05"_s}, {QTime(23, 55), u"오후 11:55"_s},
    };
    for (const auto &[time, text] : cases)
        EXPECT_EQ(koreanTime(time, u"a h:mm"), text) << time.toString().toStdString();
}

} // namespace
} // namespace velto
