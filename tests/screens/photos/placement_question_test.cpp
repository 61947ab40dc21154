#include "screens/photos/placement_question.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

struct QuestionCase {
    const char *name;
    QList<std::optional<QDateTime>> taken;
    std::optional<PlacementQuestion> expected;
};

TEST(PlacementQuestionText, CountsThePicturesOfOtherDaysByDateInAscendingOrder)
{
    const QDate day(2025, 5, 5);
    const QDateTime may3(QDate(2025, 5, 3), QTime(9, 0));
    const QDateTime may1(QDate(2025, 5, 1), QTime(23, 59));
    const QDateTime may5(QDate(2025, 5, 5), QTime(0, 0));
    const QList<QuestionCase> cases{
        {"none taken elsewhere", {std::nullopt, may5}, std::nullopt},
        {"one other date",
         {may3, std::nullopt, may3},
         PlacementQuestion{.text = u"5월 3일에 찍은 사진이에요.\n그날에 담을까요?"_s,
                           .takenDayLabel = u"그날에 담기"_s}},
        {"several dates, listed earliest first",
         {may3, may5, may1, may3},
         PlacementQuestion{
             .text = u"다른 날 찍은 사진이 3장 있어요.\n(5월 1일 1장, 5월 3일 2장)\n각각 찍은 날에 담을까요?"_s,
             .takenDayLabel = u"찍은 날에 담기"_s}},
        {"another year on the same day of the month",
         {QDateTime(QDate(2024, 5, 5), QTime(8, 0))},
         PlacementQuestion{.text = u"5월 5일에 찍은 사진이에요.\n그날에 담을까요?"_s,
                           .takenDayLabel = u"그날에 담기"_s}},
    };
    for (const QuestionCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::optional<PlacementQuestion> question = placementQuestion(testCase.taken, day);
        ASSERT_EQ(question.has_value(), testCase.expected.has_value());
        if (question) {
            EXPECT_EQ(question->text, testCase.expected->text);
            EXPECT_EQ(question->takenDayLabel, testCase.expected->takenDayLabel);
        }
    }
}

} // namespace
} // namespace velto
