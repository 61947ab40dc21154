#include "realtime_channel.h"

#include <QDateTime>

#include <algorithm>

namespace velto::gateway {

using namespace Qt::StringLiterals;

QString RealtimeChannel::name() const
{
    return topic.sliced(topicPrefix.size());
}

std::optional<qint64> RealtimeChannel::expiresAt() const
{
    const QJsonValue expiry = identity.claims.value(u"exp"_s);
    return expiry.isDouble() ? std::optional<qint64>(qint64(expiry.toDouble())) : std::nullopt;
}

bool RealtimeChannel::tokenExpired() const
{
    // Whole seconds, as the token check counts them.
    const std::optional<qint64> expiry = expiresAt();
    return expiry && QDateTime::currentSecsSinceEpoch() >= *expiry;
}

bool RealtimeChannel::wants(const RowChange &change) const
{
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const ChangeBinding &binding) { return binding.wants(change); });
}

QJsonArray RealtimeChannel::matchingIds(const RowChange &change, const QJsonObject &rowText) const
{
    QJsonArray ids;
    for (const ChangeBinding &binding : bindings) {
        if (binding.matches(change, rowText)) {
            ids.append(binding.id);
        }
    }
    return ids;
}

} // namespace velto::gateway
