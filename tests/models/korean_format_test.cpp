#include "models/korean_format.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(KoreanFormat, MonthDayAndTheFullWeekdayName)
{
    const std::pair<QDate, QString> cases[] = {
        {QDate(2026, 3, 7), u"3월 7일 토요일"_s},
        {QDate(2026, 12, 25), u"12월 25일 금요일"_s},
        {QDate(2025, 1, 1), u"1월 1일 수요일"_s},
    };
    for (const auto &[date, text] : cases)
        EXPECT_EQ(koreanMonthDayWeekday(date), text) << date.toString(Qt::ISODate).toStdString();
}

} // namespace
} // namespace velto
