/*
 * Answers, from a channel's own data, whether its token has run out and which of its bindings a
 * row change concerns.
 */
#include "channel_subscription.h"

#include <QDateTime>

#include <algorithm>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

std::optional<qint64> ChannelSubscription::expiresAt() const
{
    const QJsonValue expiry = identity.claims.value(u"exp"_s);
    // An "exp" that is missing or not a number counts as no expiry; a fraction is cut off, so
    // 1700000000.9 gives 1700000000.
    return expiry.isDouble() ? std::optional<qint64>(qint64(expiry.toDouble())) : std::nullopt;
}

bool ChannelSubscription::tokenExpired() const
{
    // Whole seconds, as the token check counts them.
    const std::optional<qint64> expiry = expiresAt();
    // The second that "exp" names already counts as expired.
    return expiry && QDateTime::currentSecsSinceEpoch() >= *expiry;
}

bool ChannelSubscription::wants(const RowChange &change) const
{
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const ChangeBinding &binding) { return binding.wants(change); });
}

QJsonArray ChannelSubscription::matchingIds(const RowChange &change) const
{
    QJsonArray ids;
    for (const ChangeBinding &binding : bindings) {
        if (binding.matches(change)) {
            ids.append(binding.id);
        }
    }
    return ids;
}

} // namespace velto::gateway
