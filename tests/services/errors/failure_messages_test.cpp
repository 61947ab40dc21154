/*
 * Pins the Korean texts that sync, photo-limit and sign-in failures carry. The table tests build
 * one failure per row, compare message() with the expected text and decode what() as UTF-8 to
 * check that it holds the same words. A further test throws a photo limit to show that a handler
 * for SyncException receives it.
 */
#include "data/sync_exception.h"
#include "services/auth_failure.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(SyncExceptionMessages, FixedAndServerTexts)
{
    struct Case {
        // Held by value as the base type, so a photo-limit row keeps just its SyncException part;
        // the text has to live there.
        SyncException failure;
        QString message;
    };
    // The "%1 100%" row feeds in a server text that looks like a QString placeholder. It must come
    // out unchanged, which another arg() pass over the finished text would break.
    const Case cases[] = {
        {SyncException::networkFailure(), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {SyncException::saveRefused(u"duplicate key value"_s), u"저장하지 못했어요 (duplicate key value)"_s},
        {SyncException::saveRefused(u"%1 100%"_s), u"저장하지 못했어요 (%1 100%)"_s},
        {PhotoLimitException::perEvent(), u"한 일정에는 사진을 4장까지 담을 수 있어요."_s},
        {PhotoLimitException::perAccount(),
         u"사진은 내 계정에 최대 1500장까지 담을 수 있어요. 안 쓰는 사진을 지워 주세요."_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.failure.message(), c.message);
        EXPECT_EQ(QString::fromUtf8(c.failure.what()), c.message);
    }
}

TEST(SyncExceptionMessages, PhotoLimitsAreCaughtAsSyncFailures)
{
    // The handler takes a const reference, so nothing is cut down to the base type as in the table
    // above.
    try {
        throw PhotoLimitException::perEvent();
    } catch (const SyncException &failure) {
        EXPECT_EQ(failure.message(), u"한 일정에는 사진을 4장까지 담을 수 있어요."_s);
        return;
    }
    ADD_FAILURE() << "not caught as a SyncException";
}

TEST(AuthFailureMessages, EveryKindHasItsFixedText)
{
    struct Case {
        AuthFailureKind kind;
        QString message;
        // True just for alreadyRegistered, whose text asks whether to sign in.
        bool offerSignIn;
    };
    const Case cases[] = {
        {AuthFailureKind::offline, u"인터넷 연결을 확인해 주세요"_s, false},
        {AuthFailureKind::serverUnreachable, u"서버에 연결하지 못했어요. 인터넷 연결을 확인해 주세요"_s, false},
        {AuthFailureKind::wrongCredentials, u"이메일 또는 비밀번호를 다시 확인해 주세요"_s, false},
        {AuthFailureKind::alreadyRegistered, u"이미 가입된 이메일이에요. 로그인할까요?"_s, true},
        {AuthFailureKind::weakPassword, u"비밀번호가 너무 짧거나 쉬워요. 8자 이상으로 만들어 주세요"_s, false},
        {AuthFailureKind::emailNotConfirmed, u"이메일 인증이 아직이에요. 메일의 링크를 눌러 주세요"_s, false},
        {AuthFailureKind::rateLimited, u"잠시 후 다시 시도해 주세요 (요청이 너무 많아요)"_s, false},
        {AuthFailureKind::signUpDisabled, u"지금은 새로 가입할 수 없어요"_s, false},
        {AuthFailureKind::invalidEmail, u"이메일 주소를 다시 확인해 주세요"_s, false},
        {AuthFailureKind::notSignedIn, u"로그인이 풀렸어요. 다시 로그인해 주세요"_s, false},
        {AuthFailureKind::tryLater, u"잠시 후 다시 시도해 주세요"_s, false},
    };
    for (const Case &c : cases) {
        const AuthFailure failure(c.kind);
        EXPECT_EQ(failure.kind(), c.kind);
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_EQ(failure.offerSignIn(), c.offerSignIn) << failure.what();
        EXPECT_EQ(QString::fromUtf8(failure.what()), c.message);
    }
}

} // namespace
} // namespace velto
