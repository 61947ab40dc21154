/*
 * Gives each kind of capture failure its name and its message, both from one table, and builds the
 * exception from them. A new kind needs its own row there, with the table's count raised to match.
 */
#include "capture_error.h"

#include "base/named_enum.h"

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The label is the message shown for the kind.
constexpr EnumTable<CaptureErrorKind, 5> kKinds{{
    {CaptureErrorKind::consentRequired, u"consentRequired", u"AI 사용에 먼저 동의해 주세요"},
    {CaptureErrorKind::quotaExceeded, u"quotaExceeded", u"오늘 쓸 수 있는 횟수를 모두 썼어요. 내일 다시 해 주세요"},
    {CaptureErrorKind::unavailable, u"unavailable", u"AI가 지금 응답하지 못해요. 잠시 뒤에 다시 해 주세요"},
    {CaptureErrorKind::badImage, u"badImage", u"이 이미지를 읽을 수 없어요. 다른 사진으로 해 주세요"},
    {CaptureErrorKind::network, u"network", u"인터넷 연결을 확인해 주세요"},
}};

// Shared by the constructor and toString, so the text handed to the base class and the one
// returned later agree.
[[nodiscard]] QString describe(CaptureErrorKind kind, const std::optional<QString> &detail)
{
    return u"CaptureException(%1, %2)"_s.arg(captureErrorKindName(kind), detail.value_or(QString()));
}

} // namespace

QString captureErrorKindName(CaptureErrorKind kind)
{
    return QString::fromUtf16(enumEntry(kKinds, kind).name);
}

QString captureErrorMessage(CaptureErrorKind kind)
{
    return QString::fromUtf16(enumEntry(kKinds, kind).label);
}

// The base class is initialised before the members, so describe reads detail before it is moved
// into m_detail.
CaptureException::CaptureException(CaptureErrorKind kind, std::optional<QString> detail)
    : UserFacingError(captureErrorMessage(kind), describe(kind, detail)), m_kind(kind), m_detail(std::move(detail))
{
}

QString CaptureException::toString() const
{
    return describe(m_kind, m_detail);
}

} // namespace velto
