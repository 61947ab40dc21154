/*
 * Gives a channel's short name: "realtime:room" becomes "room"; join() has checked the prefix.
 */
#include "realtime_channel.h"

namespace velto::gateway {

QString RealtimeChannel::name() const
{
    return topic().sliced(topicPrefix.size());
}

} // namespace velto::gateway
