/*
 * Gives one signal for each change in two tables, through a channel that start() opens and stop()
 * removes.
 */
#include "inbox_stream.h"

#include "models/micro_date_time.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString inboxChannelName()
{
    static qint64 lastGiven = 0;
    // With 500 given last and the clock still at 500, max(500, 501) gives 501; a clock set back
    // also counts on by one.
    lastGiven = std::max(MicroDateTime::currentDateTimeUtc().toMicrosecondsSinceEpoch(), lastGiven + 1);
    return u"inbox-"_s + QString::number(lastGiven);
}

InboxStream::InboxStream(backend::RealtimeClient &realtime, QObject *parent)
    : StreamProducer(parent), m_realtime(realtime)
{
    runWhileListened<InboxChange>(m_source);
}

InboxStream::~InboxStream()
{
    // Removes the channel if still open; a second stop() finds m_channel null.
    stop();
}

void InboxStream::start()
{
    m_channel = m_realtime.channel(inboxChannelName());
    const auto signal = [source = m_source](const backend::PostgresChange &) { source.add(InboxChange{}); };
    m_channel->onPostgresChanges({.table = u"messages"_s}, signal)
        .onPostgresChanges({.table = u"conversation_members"_s}, signal)
        .subscribe();
}

void InboxStream::stop()
{
    if (m_channel)
        m_realtime.removeChannel(m_channel);
    m_channel.clear();
}

} // namespace velto
