/*
 * Pins the codes, Korean labels and order of the report reasons by walking ReportReason::values()
 * alongside an expected table.
 */
#include "models/safety.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(ReportReasonTexts, CodesAndLabelsInDeclarationOrder)
{
    const std::tuple<ReportReason::Value, QString, QString> expected[] = {
        {ReportReason::spam, u"spam"_s, u"스팸·광고"_s},
        {ReportReason::abuse, u"abuse"_s, u"욕설·괴롭힘"_s},
        {ReportReason::inappropriate, u"inappropriate"_s, u"부적절한 내용"_s},
        {ReportReason::other, u"other"_s, u"기타"_s},
    };
    // One index reads both lists, so their sizes have to agree before the loop; a reason added
    // without a row here stops the test.
    ASSERT_EQ(ReportReason::values().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &[value, code, label] = expected[i];
        const ReportReason reason = ReportReason::values().at(i);
        EXPECT_EQ(reason, value);
        EXPECT_EQ(reason.code(), code);
        EXPECT_EQ(reason.label(), label);
    }
}

} // namespace
} // namespace velto
