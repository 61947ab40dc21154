#pragma once

#include "chat_service.h"
#include "data/backend/realtime_client.h"
#include "stream_producer.h"

#include <QPointer>
#include <QString>

namespace velto {

// "inbox-" and the time in microseconds since the epoch, later than every name given before,
// so that two listens in one microsecond still get channels of their own.
[[nodiscard]] QString inboxChannelName();

// One realtime channel on the messages and member rows of every room the server lets the user
// see; each change gives one signal. The channel is opened under a new name on listen and
// removed on cancel; whether it joins is not watched.
class InboxStream final : public StreamProducer
{
public:
    InboxStream(backend::RealtimeClient &realtime, QObject *parent);
    ~InboxStream() override;

    [[nodiscard]] ValueStream<InboxChange> stream() const { return m_source.stream(); }

private:
    void start() override;
    void stop() override;

    backend::RealtimeClient &m_realtime;
    ValueStream<InboxChange>::Source m_source;
    QPointer<backend::RealtimeChannel> m_channel;
};

} // namespace velto
