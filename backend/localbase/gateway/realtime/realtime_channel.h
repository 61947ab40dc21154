#pragma once

#include "channel_subscription.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QTimer>

#include <memory>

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

    ChannelSubscription subscription; // what the fan-out gets a copy of
    QJsonValue joinRef;               // the ref of its phx_join; phx_close carries it
    QByteArray token;
    std::unique_ptr<QTimer, StopAndDeleteLater> expiry; // runs out with the token

    [[nodiscard]] const QString &topic() const { return subscription.topic; }
    // The topic without "realtime:", as system messages name the channel.
    [[nodiscard]] QString name() const;
};

} // namespace velto::gateway
