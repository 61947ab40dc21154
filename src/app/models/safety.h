#pragma once

#include "base/named_enum.h"

#include <QDateTime>
#include <QString>

namespace velto {

// A user the signed-in user has blocked. Matched by userId.
struct BlockedUser {
    QString userId;
    QString nickname; // "" when none
    QDateTime blockedAt;
};

// Why a user or message is reported. The server gets the code, the user sees the label.
class ReportReason : public NamedEnum<ReportReason>
{
public:
    enum Value : quint8 { spam, abuse, inappropriate, other };

    // The entry's name is the code the server expects.
    static constexpr EnumTable<Value, 4> table{{
        {spam, u"spam", u"스팸·광고"},
        {abuse, u"abuse", u"욕설·괴롭힘"},
        {inappropriate, u"inappropriate", u"부적절한 내용"},
        {other, u"other", u"기타"},
    }};

    constexpr ReportReason(Value value = spam) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString code() const { return name(); }

private:
    Value m_value;
};

} // namespace velto
