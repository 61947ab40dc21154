/*
 * Checks the failures a capture can end in. Each kind has a fixed name and a fixed Korean message,
 * and CaptureException carries the kind together with an optional detail. The detail shows up in
 * the text form and in what(), while message() depends on the kind.
 */
#include "models/capture_error.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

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
        {CaptureErrorKind::consentRequired, u"consentRequired"_s, u"AI 사용에 먼저 동의해 주세요"_s},
        {CaptureErrorKind::quotaExceeded, u"quotaExceeded"_s,
         u"오늘 쓸 수 있는 횟수를 모두 썼어요. 내일 다시 해 주세요"_s},
        {CaptureErrorKind::unavailable, u"unavailable"_s, u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"_s},
        {CaptureErrorKind::badImage, u"badImage"_s, u"이 이미지를 읽을 수 없어요. 다른 사진으로 해 주세요"_s},
        {CaptureErrorKind::network, u"network"_s, u"인터넷 연결을 확인해 주세요"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(captureErrorKindName(c.kind), c.name);
        EXPECT_EQ(captureErrorMessage(c.kind), c.message);
        // Built from the kind alone, so the detail must be absent rather than an empty string.
        const CaptureException failure(c.kind);
        EXPECT_EQ(failure.kind(), c.kind);
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_FALSE(failure.detail().has_value());
    }
}

// Without a detail the comma and space remain, giving "(badImage, )".
TEST(CaptureErrorMessages, TextFormNamesKindAndDetail)
{
    EXPECT_EQ(CaptureException(CaptureErrorKind::badImage).toString(), u"CaptureException(badImage, )"_s);
    const CaptureException detailed(CaptureErrorKind::unavailable, u"HTTP 502"_s);
    EXPECT_EQ(detailed.toString(), u"CaptureException(unavailable, HTTP 502)"_s);
    // Compares the characters, as what() returns a C string.
    EXPECT_STREQ(detailed.what(), "CaptureException(unavailable, HTTP 502)");
}

} // namespace
} // namespace velto
