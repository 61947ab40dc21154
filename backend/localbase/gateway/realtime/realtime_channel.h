#pragma once

#include "change_binding.h"
#include "identity.h"
#include "row_change.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace velto::gateway {

// One joined topic of a realtime connection: whom it acts for and which changes it wants.
struct RealtimeChannel {
    // The channel may end inside its timer's timeout, so the timer stops at once and goes later.
    struct StopAndDeleteLater {
        void operator()(QTimer *timer) const
        {
            timer->stop();
            timer->deleteLater();
        }
    };

    static constexpr QStringView topicPrefix = u"realtime:";

    QString topic;
    QJsonValue joinRef; // the ref of its phx_join; phx_close carries it
    QByteArray token;
    Identity identity;
    std::vector<ChangeBinding> bindings;
    std::unique_ptr<QTimer, StopAndDeleteLater> expiry; // runs out with the token

    // The topic without "realtime:", as system messages name the channel.
    [[nodiscard]] QString name() const;
    // When the token runs out, in seconds since the epoch; none when it never does.
    [[nodiscard]] std::optional<qint64> expiresAt() const;
    [[nodiscard]] bool tokenExpired() const;
    [[nodiscard]] bool wants(const RowChange &change) const;
    // The ids of the bindings that the change, with the shown row as text, matches.
    [[nodiscard]] QJsonArray matchingIds(const RowChange &change, const QJsonObject &rowText) const;
};

} // namespace velto::gateway
