#include "models/safety.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ReportReasonTexts, CodesAndLabelsInDeclarationOrder)
{
    const std::tuple<ReportReason::Value, QString, QString> expected[] = {
        {ReportReason::spam, QStringLiteral("spam"), QStringLiteral("스팸·광고")},
        {ReportReason::abuse, QStringLiteral("abuse"), QStringLiteral("욕설·괴롭힘")},
        {ReportReason::inappropriate, QStringLiteral("inappropriate"), QStringLiteral("부적절한 내용")},
        {ReportReason::other, QStringLiteral("other"), QStringLiteral("기타")},
    };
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
