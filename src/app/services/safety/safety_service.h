#pragma once

#include "models/safety.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Blocking and reporting for the signed-in user. A failed request raises a SyncException with
// the Korean message to show.
class SafetyService
{
public:
    virtual ~SafetyService() = default;

    // In the server's order; asked anew on every call.
    [[nodiscard]] virtual QCoro::Task<QList<BlockedUser>> blocks() = 0;
    [[nodiscard]] virtual QCoro::Task<> block(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> unblock(QString userId) = 0;
    // The detail is sent trimmed, empty when nothing is left. With alsoBlock the user is blocked
    // in the same request.
    [[nodiscard]] virtual QCoro::Task<> reportUser(QString userId, ReportReason reason, bool alsoBlock,
                                                   QString detail) = 0;
    // As reportUser, for one message; alsoBlock blocks its sender.
    [[nodiscard]] virtual QCoro::Task<> reportMessage(QString messageId, ReportReason reason, bool alsoBlock,
                                                      QString detail) = 0;
};

} // namespace velto
