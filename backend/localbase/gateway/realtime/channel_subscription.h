#pragma once

#include "change_binding.h"
#include "identity.h"
#include "row_change.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace velto::gateway {

// Names one joined channel across threads: a channel that leaves, or joins its topic again,
// gets a new channelId, so nothing meant for the old one reaches the new one.
struct ChannelKey {
    quint64 connectionId = 0;
    quint64 channelId = 0;

    friend bool operator==(const ChannelKey &, const ChannelKey &) = default;
};

// What one joined channel wants of the row changes and whom it acts for: all the fan-out needs
// of it, copied to the fan-out's thread.
struct ChannelSubscription {
    ChannelKey key;
    QString topic;
    Identity identity;
    std::vector<ChangeBinding> bindings;

    // When the token runs out, in seconds since the epoch; none when it never does.
    [[nodiscard]] std::optional<qint64> expiresAt() const;
    [[nodiscard]] bool tokenExpired() const;
    [[nodiscard]] bool wants(const RowChange &change) const;
    // The ids of the bindings that the change matches.
    [[nodiscard]] QJsonArray matchingIds(const RowChange &change) const;
};

} // namespace velto::gateway
