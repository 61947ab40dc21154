#include "safety.h"

#include "base/named_enum.h"

namespace velto {

namespace {
// The entry's name is the code the server expects.
constexpr std::array<EnumEntry<ReportReason::Value>, 4> kReasons{{
    {ReportReason::spam, u"spam", u"스팸·광고"},
    {ReportReason::abuse, u"abuse", u"욕설·괴롭힘"},
    {ReportReason::inappropriate, u"inappropriate", u"부적절한 내용"},
    {ReportReason::other, u"other", u"기타"},
}};
} // namespace

QString ReportReason::code() const
{
    return QString::fromUtf16(enumEntry(kReasons, m_value).name);
}

QString ReportReason::label() const
{
    return QString::fromUtf16(enumEntry(kReasons, m_value).label);
}

} // namespace velto
