#include "models/capture_error.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(CaptureErrorMessages, EveryKindHasItsFixedText)
{
    struct Case {
        CaptureErrorKind kind;
        QString name;
        QString message;
    };
    const Case cases[] = {
        {CaptureErrorKind::consentRequired, QStringLiteral("consentRequired"),
         QStringLiteral("AI 사용에 먼저 동의해 주세요")},
        {CaptureErrorKind::quotaExceeded, QStringLiteral("quotaExceeded"),
         QStringLiteral("오늘 쓸 수 있는 횟수를 모두 썼어요. 내일 다시 해 주세요")},
        {CaptureErrorKind::unavailable, QStringLiteral("unavailable"),
         QStringLiteral("AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요")},
        {CaptureErrorKind::badImage, QStringLiteral("badImage"),
         QStringLiteral("이 이미지를 읽을 수 없어요. 다른 사진으로 해 주세요")},
        {CaptureErrorKind::network, QStringLiteral("network"), QStringLiteral("인터넷 연결을 확인해 주세요")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(captureErrorKindName(c.kind), c.name);
        EXPECT_EQ(captureErrorMessage(c.kind), c.message);
        const CaptureException failure(c.kind);
        EXPECT_EQ(failure.kind(), c.kind);
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_FALSE(failure.detail().has_value());
    }
}

TEST(CaptureErrorMessages, TextFormNamesKindAndDetail)
{
    EXPECT_EQ(CaptureException(CaptureErrorKind::badImage).toString(), QStringLiteral("CaptureException(badImage, )"));
    const CaptureException detailed(CaptureErrorKind::unavailable, QStringLiteral("HTTP 502"));
    EXPECT_EQ(detailed.toString(), QStringLiteral("CaptureException(unavailable, HTTP 502)"));
    EXPECT_STREQ(detailed.what(), "CaptureException(unavailable, HTTP 502)");
}

} // namespace
} // namespace velto
