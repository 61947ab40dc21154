/*
 * Reads the system time as UTC, whatever the local zone.
 */
#include "base/clock.h"

namespace velto {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace velto
