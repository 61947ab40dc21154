#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace velto {

// The family of failures a user is told about: each carries the Korean message that screens show
// unchanged. Only its members are thrown; the task launcher shows any of them through a screen's
// message sink, and everything outside the family is for the log.
class UserFacingError : public std::exception
{
public:
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_description.constData(); }

protected:
    // `what()` gives the message.
    explicit UserFacingError(QString message);
    // `what()` gives `description`, for a member whose message alone would hide its cause.
    UserFacingError(QString message, const QString &description);

private:
    QString m_message;
    QByteArray m_description;
};

} // namespace velto
