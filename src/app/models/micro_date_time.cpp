/*
 * Extends QDateTime with the microseconds below its milliseconds. Values are split by floor
 * division, so the remainder stays within 0 to 999 before 1970 too, and the public constructor
 * works out the moment once for comparing and hashing to use.
 */
#include "micro_date_time.h"

#include <QHashFunctions>

#include <chrono>

namespace velto {

namespace {

constexpr qint64 kMicrosPerMilli = 1000;

// Floor division, so that moments before 1970 split into milliseconds the same way.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    // Plain division rounds towards zero; here -1 by 1000 gives -1, leaving a remainder of 999.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

MicroDateTime::MicroDateTime(QDateTime dateTime, int extraMicroseconds) : m_dateTime(std::move(dateTime))
{
    // Brings any extra into 0 to 999 by moving whole milliseconds into the date-time: an extra of
    // 1250 adds 1 ms and keeps 250. This has to come before the moment is computed below.
    const qint64 carry = floorDiv(extraMicroseconds, kMicrosPerMilli);
    m_extraMicroseconds = static_cast<int>(extraMicroseconds - carry * kMicrosPerMilli);
    if (carry != 0)
        m_dateTime = m_dateTime.addMSecs(carry);
    if (m_dateTime.isValid())
        m_sinceEpoch = m_dateTime.toMSecsSinceEpoch() * kMicrosPerMilli + m_extraMicroseconds;
}

MicroDateTime MicroDateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, Qt::TimeSpec spec)
{
    const qint64 millis = floorDiv(microseconds, kMicrosPerMilli);
    return {QDateTime::fromMSecsSinceEpoch(millis, spec), static_cast<int>(microseconds - millis * kMicrosPerMilli)};
}

MicroDateTime MicroDateTime::currentDateTimeUtc()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromMicrosecondsSinceEpoch(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count(),
                                      Qt::UTC);
}

qint64 MicroDateTime::toMicrosecondsSinceEpoch() const
{
    return m_sinceEpoch;
}

MicroDateTime MicroDateTime::addMicroseconds(qint64 microseconds) const
{
    // Adds to the stored remainder first, so small steps carry over: 900 plus 250 is 1 ms and 150.
    const qint64 total = m_extraMicroseconds + microseconds;
    const qint64 millis = floorDiv(total, kMicrosPerMilli);
    return {m_dateTime.addMSecs(millis), static_cast<int>(total - millis * kMicrosPerMilli)};
}

std::strong_ordering operator<=>(const MicroDateTime &a, const MicroDateTime &b)
{
    // Validity decides first, because an invalid time has no moment; false orders before true.
    if (!a.isValid() || !b.isValid())
        return a.isValid() <=> b.isValid();
    return a.toMicrosecondsSinceEpoch() <=> b.toMicrosecondsSinceEpoch();
}

size_t qHash(const MicroDateTime &time, size_t seed) noexcept
{
    return ::qHash(time.isValid() ? time.toMicrosecondsSinceEpoch() : 0, seed);
}

} // namespace velto
