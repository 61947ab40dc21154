#include "mail_log.h"

#include <QLoggingCategory>

namespace velto::gateway {

namespace {

Q_LOGGING_CATEGORY(lcMails, "velto.localbase.mails", QtWarningMsg)

} // namespace

void MailLog::record(const QString &type, const QString &email)
{
    m_mails.append(SentMail{.type = type, .email = email, .sentAt = QDateTime::currentDateTimeUtc()});
    // For runs by hand: there is no inbox, the address is confirmed through /_test/confirm.
    qCInfo(lcMails).noquote() << type << "mail to" << email;
}

} // namespace velto::gateway
