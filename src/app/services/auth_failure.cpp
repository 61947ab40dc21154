/*
 * Gives each failure kind its fixed text and hands that to the UserFacingError base at
 * construction, so the message follows from the kind alone.
 */
#include "auth_failure.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

QString messageFor(AuthFailureKind kind)
{
    // There is no default label, so a compiler that warns about unhandled enum values can point at
    // a kind added without a text.
    switch (kind) {
    case AuthFailureKind::offline:
        return u"인터넷 연결을 확인해 주세요"_s;
    case AuthFailureKind::serverUnreachable:
        return u"서버에 연결하지 못했어요. 인터넷 연결을 확인해 주세요"_s;
    case AuthFailureKind::wrongCredentials:
        return u"이메일 또는 비밀번호를 다시 확인해 주세요"_s;
    case AuthFailureKind::alreadyRegistered:
        return u"이미 가입된 이메일이에요. 로그인할까요?"_s;
    case AuthFailureKind::weakPassword:
        return u"비밀번호가 너무 짧거나 쉬워요. 8자 이상으로 만들어 주세요"_s;
    case AuthFailureKind::emailNotConfirmed:
        return u"이메일 인증이 아직이에요. 메일의 링크를 눌러 주세요"_s;
    case AuthFailureKind::rateLimited:
        return u"잠시 후 다시 시도해 주세요 (요청이 너무 많아요)"_s;
    case AuthFailureKind::signUpDisabled:
        return u"지금은 새로 가입할 수 없어요"_s;
    case AuthFailureKind::invalidEmail:
        return u"이메일 주소를 다시 확인해 주세요"_s;
    case AuthFailureKind::notSignedIn:
        return u"로그인이 풀렸어요. 다시 로그인해 주세요"_s;
    // Leaves the switch for the general text at the end, which also answers a value outside the
    // enum.
    case AuthFailureKind::tryLater:
        break;
    }
    return u"잠시 후 다시 시도해 주세요"_s;
}

} // namespace

AuthFailure::AuthFailure(AuthFailureKind kind) : UserFacingError(messageFor(kind)), m_kind(kind) {}

} // namespace velto
