#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace velto {

// A user the signed-in user has blocked. Matched by userId.
struct BlockedUser {
    QString userId;
    QString nickname; // "" when none
    QDateTime blockedAt;
};

// Why a user or message is reported. The server gets the code, the user sees the label.
class ReportReason
{
public:
    enum Value : quint8 { spam, abuse, inappropriate, other };

    constexpr ReportReason(Value value = spam) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString code() const;
    [[nodiscard]] QString label() const;
    static constexpr std::array<Value, 4> values{spam, abuse, inappropriate, other};

private:
    Value m_value;
};

} // namespace velto
