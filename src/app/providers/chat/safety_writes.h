#pragma once

#include "models/safety.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

// A report of a message or, without one, of a person.
struct SafetyReport {
    std::optional<QString> messageId;
    QString userId;
    ReportReason reason;
    QString detail;
    bool alsoBlock = false;
};

// The safety writes: each goes through the safety service and then has what a block changes read
// again. Without the service (nobody signed in) they do nothing. A failure passes on.

[[nodiscard]] QCoro::Task<> blockUser(state::Container &container, QString userId);

// Sends the report and, when it went through, reads again what its block may have changed.
[[nodiscard]] QCoro::Task<> sendSafetyReport(state::Container &container, SafetyReport report);

// Has everything a block or an unblock changes read again: the blocked list, the room list (which
// leaves out one-to-one rooms with blocked users) and the friend list.
void refreshAfterBlockChange(state::Container &container);

} // namespace velto
