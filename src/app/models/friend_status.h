#pragma once

#include "event.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

namespace velto {

enum class FriendStatusKind { running, busy, free };

// A friend's status for today with the line shown for it.
struct FriendStatus {
    FriendStatusKind kind = FriendStatusKind::free;
    QString text;

    [[nodiscard]] static FriendStatus busyAllDay();
    [[nodiscard]] static FriendStatus freeToday();

    friend bool operator==(const FriendStatus &, const FriendStatus &) = default;
};

[[nodiscard]] size_t qHash(const FriendStatus &status, size_t seed = 0) noexcept;

// Running when a visible entry is being done right now; else busy until the latest end of today's
// open entries (all day wins); else free.
[[nodiscard]] FriendStatus friendTodayStatus(const QList<Event> &entries, const QDateTime &now);

} // namespace velto
