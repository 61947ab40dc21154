#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace velto::gateway {

// A mail the auth service would have sent.
struct SentMail {
    QString type; // "signup" or "recovery"
    QString email;
    QDateTime sentAt;
};

// No mail leaves the gateway: confirmation and recovery mails are kept here for tests to read.
class MailLog
{
public:
    void record(const QString &type, const QString &email);
    [[nodiscard]] const QList<SentMail> &mails() const { return m_mails; }
    void clear() { m_mails.clear(); }

private:
    QList<SentMail> m_mails;
};

} // namespace velto::gateway
