#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace velto::gateway {

// A frame made on the fan-out's thread for one joined channel, to be sent on its socket's thread.
struct ChannelFrame {
    quint64 channelId = 0;
    QString text;
};

// Frames by connection id, each connection's in the order they are to be sent.
using ConnectionFrames = QHash<quint64, QList<ChannelFrame>>;

} // namespace velto::gateway
